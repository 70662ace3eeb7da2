// Choosing the data folder: the option, the current folder, the installed or
// the build tree's folder beside the executable, and the current folder again.
#include "hosts/common/data_folder.h"

#include <system_error>

#include "pc/os.h"

#ifndef DIVEBOMB_INSTALLED_DATA_RELATIVE
// The build may define another path. It has to be a string literal, because the help text below
// joins it to its neighbours at compile time.
#define DIVEBOMB_INSTALLED_DATA_RELATIVE "../share/divebomb"
#endif

namespace pc {

namespace fs = std::filesystem;

const char kInstalledDataRelative[] = DIVEBOMB_INSTALLED_DATA_RELATIVE;

const char kDataSearchHelp[] =
    "Data files are read from the folder given with --data (\"\" is the current folder);\n"
    "else from the current folder when it holds them; else from " DIVEBOMB_INSTALLED_DATA_RELATIVE
    " relative to\n"
    "the program's folder, or from the program's own folder (as in the build tree);\n"
    "else from the current folder.\n";

namespace {

// One file is enough, so a folder with an incomplete set still counts. The error_code form makes a
// missing or unreadable folder a plain "no" where the other form would throw.
bool HoldsOneOf(const fs::path& dir, const std::vector<std::string>& files) {
  for (const std::string& name : files) {
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec)) return true;
  }
  return false;
}

}  // namespace

std::string ChooseDataFolder(const DataSearch& search) {
  // An empty --data is the current folder (not "/NAME", files of the root folder).
  if (search.option) return search.option->empty() ? "." : *search.option;
  // The option above is taken unchecked, but from here on a folder must hold one of the files to
  // be chosen.
  if (HoldsOneOf(".", search.files)) return ".";
  if (!search.exe_dir.empty()) {
    // The path is tidied as text only: /usr/bin with ../share/divebomb becomes
    // /usr/share/divebomb.
    const fs::path installed = (search.exe_dir / kInstalledDataRelative).lexically_normal();
    if (HoldsOneOf(installed, search.files)) return installed.string();
    if (HoldsOneOf(search.exe_dir, search.files)) return search.exe_dir.string();
  }
  return ".";
}

fs::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  const fs::path self = os::SelfPath();
  if (!self.empty()) return self.parent_path();
  const std::string_view name = argv0 ? argv0 : "";
  if (name.find('/') == std::string_view::npos) return {};  // found on PATH: unknown here
  const fs::path absolute = fs::absolute(fs::path(name), ec);
  return ec ? fs::path() : absolute.parent_path();
}

std::string MissingFileMessage(std::string_view name, const std::string& folder) {
  std::error_code ec;
  fs::path where = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) where = folder;
  where = where.lexically_normal();
  std::string shown = where.string();
  if (shown.size() > 1 && (shown.back() == '/' || shown.back() == char(fs::path::preferred_separator)))
    shown.pop_back();
  return "cannot read " + std::string(name) + " in " + shown;
}

}  // namespace pc
