// Machine state and the mode sets of the video BIOS: text and graphics memory,
// the palette after a mode set, and pixels read and written in the planes.
#include "pc/machine.h"

#include <algorithm>
#include <cstring>

#include "pc/code_page.h"

namespace pc {

// The attribute controller's palette after a mode set: colours 0-5 and 7 as
// they are, brown as 20, the bright colours as 56-63.
const std::array<uint8_t, kPaletteRegs> kDefaultPalette = {0, 1, 2, 3, 4, 5, 20, 7,
                                                 56, 57, 58, 59, 60, 61, 62, 63};

namespace {
Machine* g_machine = nullptr;
}

Machine& machine() { return *g_machine; }
void BindMachine(Machine* m) { g_machine = m; }

Machine::Machine(Host& host) : host_(&host) {
  // The PC starts in 80x25 colour text mode with a blank screen.
  text.ClearVram();
  std::memcpy(text.font.data(), ActiveFont(16), text.font.size());
  ResetPalette();
}

void Machine::ResetPalette() { vga.palette = kDefaultPalette; }

void Machine::SetTextMode() {
  mode = VideoMode::Text;
  text.ClearVram();
  std::memcpy(text.font.data(), ActiveFont(16), text.font.size());
  text.cursor_col = text.cursor_row = 0;
  text.cursor_start = 6;
  text.cursor_end = 7;
  notes.lines.clear();
  notes.glyph_names.clear();
  ++notes.serial;
  ResetPalette();
  vga.map_mask = 15;
  Touch();
  host_->ModeSet(*this, mode);
}

void Machine::SetGraphicsMode() {
  mode = VideoMode::Graphics;
  for (auto& p : vga.planes) p.fill(0);
  MarkRows(vga, 0, kScreenH - 1);
  notes.lines.clear();
  ++notes.serial;
  ResetPalette();
  vga.map_mask = 15;
  Touch();
  host_->ModeSet(*this, mode);
}

int Machine::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return 0;
  return ReadPlanes(vga, x, y);
}

void Machine::SetPixel(int x, int y, int color) {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return;
  PlotPlanes(vga, x, y, color);
  Touch();
}

}  // namespace pc
