// The lesson's web build as the teacher's tool takes it: the folder it is in
// (--web DIR, else the installed one) and the names of the files pupils load.
#pragma once

#include <string>
#include <vector>

namespace divebomb {

// web when given, else the installed web build beside exe_dir, else the build
// tree's (build/web); "" when none has an index.html.
std::string WebFolder(const std::string& web, const std::string& exe_dir);

// The web build's names that pupils load (its teacher's page and
// self-contained page are not among them): the page, its program, manifest,
// worker, icons and the language packs found in dir.
std::vector<std::string> WebBuildNames(const std::string& dir);

}  // namespace divebomb
