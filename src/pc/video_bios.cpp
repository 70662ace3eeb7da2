// Video BIOS services on the emulated adapter.
#include "pc/video_bios.h"

#include <algorithm>

#include "pc/machine.h"

namespace pc {

void int10_setcursortype(uint8_t start, uint8_t end) {
  Machine& m = machine();
  m.text.cursor_start = start;
  m.text.cursor_end = end;
  m.Touch();
}

void int10_writechar(uint8_t page, uint8_t ch, uint16_t count) {
  Machine& m = machine();
  // Each 80x25 page takes 4096 bytes of the text buffer; page 0 is the one shown.
  const int base = (page & 7) * 4096;
  int cell = m.text.cursor_row * kTextCols + m.text.cursor_col;
  for (int i = 0; i < count && cell < kTextCols * kTextRows; ++i, ++cell) {
    const int off = base + cell * 2;
    if (off >= kTextVramSize) break;
    m.text.vram[off] = ch;
  }
  m.Touch();
}

void int10_loadfont(const uint8_t* table, uint16_t count, uint16_t first, uint8_t bytes_per_char,
                    uint8_t block) {
  if (block != 0 || table == nullptr) return;  // only font block 0 is shown
  Machine& m = machine();
  const int lines = std::min<int>(bytes_per_char, kCellLines);
  for (int i = 0; i < count; ++i) {
    const int ch = (first + i) & 0xFF;
    for (int l = 0; l < lines; ++l) m.text.font[ch * kCellLines + l] = table[i * bytes_per_char + l];
  }
  m.Touch();
}

void int10_setpalette(uint8_t reg, uint8_t value) {
  Machine& m = machine();
  m.vga.palette[reg & 15] = value & 63;
  m.Touch();
  m.host().PaletteWritten(reg & 15, value & 63);
}

}  // namespace pc
