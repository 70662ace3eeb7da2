// The lesson's web build as the teacher's tool takes it: where it is and the
// files pupils load from it.
#include "classkit/web_build.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>

namespace divebomb {

std::string WebFolder(const std::string& web, const std::string& exe_dir) {
  if (!web.empty()) return web;
  for (const char* rel : {"/../share/divebomb/web", "/../web"}) {
    const std::string dir = exe_dir + rel;
    if (std::filesystem::exists(dir + "/index.html")) return dir;
  }
  return "";
}

std::vector<std::string> WebBuildNames(const std::string& dir) {
  // lab_panel.js and lab.lzma.bin: the lab's readouts and chart, and its
  // overlay's drawing code, which the page fetches when the lab opens; flight_hear.js: the flight sounds and speech, fetched when
  // their switch is first turned on; lms_xapi.js: the xAPI statements,
  // fetched on an xAPI launch; key_help.js: the key help, fetched when it is
  // first asked for.
  std::vector<std::string> names = {
      "index.html",           "index.js", "index.lzma.bin", "lab_panel.js", "lab.lzma.bin", "flight_hear.js",
      "lms_xapi.js",          "key_help.js", "manifest.webmanifest", "sw.js", "icon-192.png", "icon-512.png"};
  std::vector<std::string> packs;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.rfind("lang-", 0) == 0 && n.size() > 9 && n.compare(n.size() - 4, 4, ".bin") == 0)
        packs.push_back(n);
    }
    closedir(d);
  }
  std::sort(packs.begin(), packs.end());
  names.insert(names.end(), packs.begin(), packs.end());
  return names;
}

}  // namespace divebomb
