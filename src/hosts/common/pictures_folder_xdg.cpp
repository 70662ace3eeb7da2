// The pictures folder on Linux: user-dirs.dirs of the XDG configuration
// folder (as xdg-user-dir reads it), else $HOME.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "hosts/common/screenshot.h"

namespace pc {

namespace fs = std::filesystem;

fs::path PicturesFolder() {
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
  // Mended: with no pictures folder the current folder was used, which is "/"
  // for a program started from a menu; xdg-user-dir falls back to $HOME.
  if (found.empty() && home && *home == '/') found = home;
  std::error_code ec;
  if (found.empty()) found = fs::current_path(ec);
  return found.empty() ? fs::path(".") : found;
}

}  // namespace pc
