// Screenshots: the rendered screen, the XDG pictures folder's line, the file's name
// and writing it through the PNG writer.
#include "hosts/common/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "hosts/common/png_writer.h"
#include "hosts/common/render.h"
#include "pc/machine.h"

namespace pc {

namespace fs = std::filesystem;

ScreenImage RenderScreen(const Machine& m) {
  ScreenImage s;
  s.width = m.mode == VideoMode::Text ? kTextPixelW : kScreenW;
  s.height = m.mode == VideoMode::Text ? kTextPixelH : kScreenH;
  s.rgb.resize(size_t(s.width) * s.height);
  if (m.mode == VideoMode::Text)
    RenderText(m, BlinkPhase{}, s.rgb.data());
  else
    RenderGraphics(m, s.rgb.data());
  return s;
}

fs::path PicturesFolderFrom(std::string_view user_dirs, std::string_view home, const char* env_value) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  std::istringstream in{std::string(user_dirs)};
  fs::path found;
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
    const size_t open = start + kKey.size(), close = line.find('"', open);
    if (close == std::string::npos) continue;
    const std::string value = line.substr(open, close - open);
    // The file allows "$HOME/..." and absolute paths only; the last line wins.
    if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) {
      if (!home.empty()) found = fs::path(std::string(home)) / value.substr(value.size() > 5 ? 6 : 5);
    } else if (!value.empty() && value[0] == '/') {
      found = value;
    }
  }
  if (found.empty() && env_value && *env_value == '/') found = env_value;
  return found.lexically_normal();
}

std::string StampedFileName(const std::tm& local, int n, std::string_view tail) {
  char name[64];
  std::snprintf(name, sizeof name, "divebomb-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string s = name;
  if (n > 1) s += "-" + std::to_string(n);
  return s + std::string(tail);
}

std::string ScreenshotFileName(const std::tm& local, int n) { return StampedFileName(local, n, ".png"); }

fs::path SaveStampedFile(const fs::path& folder, std::time_t now, std::string_view tail,
                         const void* data, size_t n, WriteError* error) {
  std::error_code ec;
  fs::create_directory(folder, ec);  // one level: PicturesFolder's parent is there
  std::tm local{};
  localtime_r(&now, &local);
  // The file is created only where no file of its name exists (two windows
  // saving in the same second write two files); a taken name moves on to the
  // next.
  WriteError e;
  const auto path =
      WriteNewFile(folder, [&](int k) { return StampedFileName(local, k, tail); }, 99, data, n, &e);
  if (error) *error = e;
  return path ? *path : fs::path();
}

fs::path SaveScreenshot(const Machine& m, const fs::path& folder, std::time_t now, WriteError* error) {
  const ScreenImage s = RenderScreen(m);
  const std::vector<unsigned char> png = PngBytes(s.rgb.data(), s.width, s.height);
  if (png.empty()) {
    if (error) *error = {WriteFault::kOther, 0, "cannot write a screenshot: the PNG encoder failed"};
    return {};
  }
  return SaveStampedFile(folder, now, ".png", png.data(), png.size(), error);
}

}  // namespace pc
