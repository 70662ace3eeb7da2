// Screenshots of the emulated screen: the picture the headless shot takes, as
// a PNG file named with the date and time in the user's pictures folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/file_writer.h"

namespace pc {

class Machine;

// The screen at its own resolution (640x400 text, 640x480 graphics), blinking
// characters and the cursor shown: the picture of the headless shot.
struct ScreenImage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xFFRRGGBB
};
ScreenImage RenderScreen(const Machine& m);

// The pictures folder as xdg-user-dir finds it: XDG_PICTURES_DIR in the
// user-dirs.dirs text ("$HOME/..." or an absolute path), else the variable
// from the environment (env_value, may be null); empty when neither names one.
std::filesystem::path PicturesFolderFrom(std::string_view user_dirs, std::string_view home,
                                         const char* env_value);
// The same from $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config) and the
// environment, when it is there or its parent is; else $HOME, else the
// current folder (as an absolute path). *note (when given) says why when it is
// not the folder named, or when it is the current folder. On Windows: the
// user's known folder Pictures, else the profile folder, else the current one.
std::filesystem::path PicturesFolder(std::string* note = nullptr);

// divebomb-YYYYMMDD-HHMMSS.png, with -N before .png for N > 1.
std::string ScreenshotFileName(const std::tm& local, int n);
// divebomb-YYYYMMDD-HHMMSS then -N for N > 1, then the tail (".png").
std::string StampedFileName(const std::tm& local, int n, std::string_view tail);

// Writes the bytes into a new file in the folder (made when missing, one level) named by
// the local time `now` and the tail, never over an existing file. The path
// written, or empty with *error (when given) saying why.
std::filesystem::path SaveStampedFile(const std::filesystem::path& folder, std::time_t now,
                                      std::string_view tail, const void* data, size_t n,
                                      WriteError* error = nullptr);

// Writes the screen into a new file in the folder (made when missing, one level), named
// by the local time `now` and never over an existing file. The path written,
// or empty with *error (when given) saying why when it could not be.
std::filesystem::path SaveScreenshot(const Machine& m, const std::filesystem::path& folder, std::time_t now,
                                     WriteError* error = nullptr);

}  // namespace pc
