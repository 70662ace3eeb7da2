// Takes a shot of the machine's screen through the shared renderer, and
// writes its files.
#include "hosts/headless/shot.h"

#include "hosts/common/blink.h"
#include "hosts/common/png_writer.h"
#include "hosts/common/render.h"
#include "hosts/common/screenshot.h"
#include "pc/code_page.h"
#include "pc/cp866.h"

namespace pc {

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

bool WriteShot(const Shot& s, const std::string& dir, WriteError* error) {
  const std::string base = dir + "/" + s.name;
  const std::vector<unsigned char> png = PngBytes(s.rgb.data(), s.width, s.height);
  struct Part {
    std::string suffix;
    const void* data;
    size_t n;
  };
  std::vector<Part> parts{{".png", png.data(), png.size()}};
  if (s.mode == VideoMode::Text) {
    parts.push_back({".txt", s.text.data(), s.text.size()});
    parts.push_back({".cells", s.cells.data(), s.cells.size()});
  } else {
    parts.push_back({".idx", s.indices.data(), s.indices.size()});
  }
  parts.push_back({".pal", s.palette.data(), s.palette.size()});
  WriteError e;
  if (png.empty()) e = {WriteFault::kOther, 0, "cannot write " + base + ".png: the PNG encoder failed"};
  // Stops at the first failure: each file is whole or absent, and the rest
  // would most likely fail for the same reason.
  for (size_t i = 0; i < parts.size() && !e; ++i)
    e = WriteWholeFile(base + parts[i].suffix, parts[i].data, parts[i].n);
  if (error) *error = e;
  return !e;
}

}  // namespace pc
