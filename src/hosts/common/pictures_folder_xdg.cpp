// The pictures folder on Linux: user-dirs.dirs of the XDG configuration
// folder (as xdg-user-dir reads it), else $HOME.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "hosts/common/screenshot.h"

namespace pc {

namespace fs = std::filesystem;

fs::path PicturesFolder(std::string* note) {
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path dirs_file;
  if (config && *config == '/')
    dirs_file = fs::path(config) / "user-dirs.dirs";
  else if (home && *home)
    dirs_file = fs::path(home) / ".config/user-dirs.dirs";
  std::string text;
  if (!dirs_file.empty()) {
    std::ifstream f(dirs_file);
    std::ostringstream all;
    all << f.rdbuf();
    text = all.str();
  }
  fs::path found = PicturesFolderFrom(text, home ? home : "", std::getenv("XDG_PICTURES_DIR"));
  std::error_code ec;
  // A named folder that is not there is made only where its parent is (a new
  // account's Pictures): the window makes no tree of folders of its own.
  if (!found.empty() && !fs::is_directory(found, ec) && !fs::is_directory(found.parent_path(), ec)) {
    if (note) *note = "the pictures folder " + found.string() + " is not there";
    found.clear();
  }
  // With no pictures folder, $HOME, as xdg-user-dir has it (the current folder
  // is "/" for a program started from a menu).
  const bool home_ok = home && *home == '/';
  if (found.empty() && home_ok) {
    found = home;
    if (note && !note->empty()) *note += "; the file goes into " + found.string();
  }
  if (found.empty()) {
    found = fs::current_path(ec);
    if (found.empty()) found = ".";
    if (note)
      *note = (note->empty() ? std::string("no pictures folder") : *note) +
              " and HOME is not set; the file goes into the current folder, " + found.string();
  }
  return found;
}

}  // namespace pc
