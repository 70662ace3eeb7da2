// Takes a shot of the machine's screen through the shared renderer, and
// writes its files.
#include "hosts/headless/shot.h"

#include "hosts/common/blink.h"
#include "hosts/common/png_writer.h"
#include "hosts/common/render.h"
#include "hosts/common/screenshot.h"
#include "hosts/headless/out_file.h"
#include "pc/code_page.h"
#include "pc/cp866.h"

namespace pc {
namespace {

bool WriteBytes(const std::string& path, const void* data, size_t n) {
  return WriteOutFile(path, data, n);
}

bool WritePngFile(const std::string& path, const Shot& s) {
  std::FILE* f = OpenOutFile(path);
  if (!f) return false;
  const bool ok = WritePng(f, s.rgb.data(), s.width, s.height);
  return (std::fclose(f) == 0) && ok;
}

}  // namespace

std::string Shot::Row(int row) const {
  std::string s;
  // Decoded with the code page the PC was set up for.
  for (int c = 1; c <= 80; ++c) s += Utf8Of(Char(c, row), ActiveCodePage());
  return s;
}

Shot TakeShotOf(const Machine& m, const std::string& name, uint64_t t) {
  Shot s;
  s.name = name;
  s.t = t;
  s.mode = m.mode;
  s.palette = m.vga.palette;
  if (m.mode == VideoMode::Text) {
    s.width = kTextPixelW;
    s.height = kTextPixelH;
    s.cells.assign(m.text.vram.begin(), m.text.vram.begin() + 4000);
    s.cursor_x = m.text.cursor_col + 1;
    s.cursor_y = m.text.cursor_row + 1;
    s.cursor_visible = CursorOf(m.text).visible;
    for (int r = 1; r <= 25; ++r) s.text += s.Row(r) + "\n";
  } else {
    s.width = kScreenW;
    s.height = kScreenH;
    s.indices.resize(size_t(kScreenW) * kScreenH);
    GraphicsIndices(m, s.indices.data());
  }
  s.rgb = RenderScreen(m).rgb;
  return s;
}

bool WriteShot(const Shot& s, const std::string& dir) {
  const std::string base = dir + "/" + s.name;
  bool ok = WritePngFile(base + ".png", s);
  if (s.mode == VideoMode::Text) {
    ok &= WriteBytes(base + ".txt", s.text.data(), s.text.size());
    ok &= WriteBytes(base + ".cells", s.cells.data(), s.cells.size());
  } else {
    ok &= WriteBytes(base + ".idx", s.indices.data(), s.indices.size());
  }
  ok &= WriteBytes(base + ".pal", s.palette.data(), s.palette.size());
  return ok;
}

}  // namespace pc
