// The lesson's web build as the teacher's tool takes it: the folder it is in
// (--web DIR, else the installed one) and the names of the files pupils load.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace divebomb {

// web when given, else the installed web build beside exe_dir, else the build
// tree's (build/web); "" when none has an index.html.
std::string WebFolder(const std::string& web, const std::string& exe_dir);

// When the page fetches a file of its web build (src/hosts/web/web_files.txt).
enum class WebFileKind { kPage, kCached, kLazy, kServed };
struct WebFile {
  const char* name;  // a name, or a pattern with one * (any non-empty part)
  WebFileKind kind;
};
extern const WebFile kWebFiles[];  // the list, generated from web_files.txt
extern const size_t kWebFileCount;

// Whether name fits pattern: the same name, or, for a pattern with a *, the
// parts before and after it around at least one character.
bool WebNameFits(const std::string& pattern, const std::string& name);

// The web build's names that pupils load (its teacher's page and
// self-contained page are not among them): each name of the list, and for a
// pattern the files of dir that fit it (sorted).
std::vector<std::string> WebBuildNames(const std::string& dir);

}  // namespace divebomb
