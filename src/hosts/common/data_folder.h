// The folder the lesson reads its data files from, chosen once at start by
// the hosts, and the report of a data file that could not be read.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct DataSearch {
  std::optional<std::string> option;  // --data DIR as given; "" is the current folder
  std::filesystem::path exe_dir;      // the running executable's folder; empty when unknown
  std::vector<std::string> files;     // the names the lesson reads
};

// 1. the option; 2. else the current folder when it holds one of the files;
// 3. else the installed data folder beside the executable's
// (kInstalledDataRelative from it), or the executable's own folder (the build
// tree), whichever holds one of the files first; 4. else the current folder.
std::string ChooseDataFolder(const DataSearch& search);

// The folder of the running executable: /proc/self/exe, else argv0's folder.
std::filesystem::path ExecutableDir(const char* argv0);

// From the folder of the installed programs to the installed data folder.
extern const char kInstalledDataRelative[];
// Lines for --help: where the data files are looked for.
extern const char kDataSearchHelp[];

// The data files that could not be read, each reported once per run.
class MissingFiles {
 public:
  // True the first time a name is given.
  bool First(std::string_view name) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
    names_.emplace_back(name);
    return true;
  }

 private:
  std::vector<std::string> names_;  // a handful at most: no tree needed
};

// "cannot read NAME in FOLDER" with the folder made absolute.
std::string MissingFileMessage(std::string_view name, const std::string& folder);

}  // namespace pc
