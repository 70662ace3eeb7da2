// The lesson's web build as the teacher's tool takes it: where it is and the
// files pupils load from it.
#include "classkit/web_build.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>

namespace divebomb {

// Settles which folder holds the web build and which names belong to it. A folder given by the
// caller is returned unchecked; the guessed ones must hold an index.html, and the installed one is
// tried first.
std::string WebFolder(const std::string& web, const std::string& exe_dir) {
  if (!web.empty()) return web;
  for (const char* rel : {"/../share/divebomb/web", "/../web"}) {
    const std::string dir = exe_dir + rel;
    if (std::filesystem::exists(dir + "/index.html")) return dir;
  }
  return "";
}

bool WebNameFits(const std::string& pattern, const std::string& name) {
  const size_t star = pattern.find('*');
  if (star == std::string::npos) return name == pattern;
  const size_t tail = pattern.size() - star - 1;
  // The length test keeps the two parts from overlapping: "a*.js" needs five characters, so "a.js"
  // does not fit.
  return name.size() > star + tail && name.compare(0, star, pattern, 0, star) == 0 &&
         name.compare(name.size() - tail, tail, pattern, star + 1, tail) == 0;
}

std::vector<std::string> WebBuildNames(const std::string& dir) {
  std::vector<std::string> found;
  // A folder that cannot be opened still yields the plain names.
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) found.push_back(e->d_name);
    closedir(d);
  }
  // readdir promises no order.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (size_t i = 0; i < kWebFileCount; ++i) {
    const std::string pattern = kWebFiles[i].name;
    if (pattern.find('*') == std::string::npos) {
      // Plain names are added without looking in dir.
      names.push_back(pattern);
      continue;
    }
    for (const std::string& n : found)
      if (WebNameFits(pattern, n)) names.push_back(n);
  }
  return names;
}

}  // namespace divebomb
