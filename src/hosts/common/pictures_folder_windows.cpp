// The pictures folder on Windows: the user's known folder Pictures
// (SHGetKnownFolderPath), else the profile folder, else the current folder.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <system_error>

#include "hosts/common/screenshot.h"

namespace pc {

namespace fs = std::filesystem;

fs::path PicturesFolder(std::string* note) {
  fs::path found;
  PWSTR path = nullptr;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &path))) found = path;
  ::CoTaskMemFree(path);
  if (!found.empty()) return found;
  if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile && *profile) found = profile;
  std::error_code ec;
  if (found.empty()) found = fs::current_path(ec);
  if (found.empty()) found = ".";
  if (note) *note = "no pictures folder; the file goes into " + found.string();
  return found;
}

}  // namespace pc
