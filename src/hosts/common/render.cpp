// Text cells through the active font and attributes, planes through the
// palette registers: the picture a VGA monitor would show, row by row with
// the window's conversion kernels.
#include "hosts/common/render.h"

#include "hosts/common/pixel_rows.h"
#include "pc/machine.h"

namespace pc {

void RenderText(const Machine& m, BlinkPhase phase, uint32_t* out) {
  ColorTables t;
  t.Build(m.vga.palette, PixelLayout{});
  const auto& vram = m.text.vram;
  for (int row = 0; row < kTextRows; ++row)
    TextCells(&vram[size_t(row * kTextCols * 2)], kTextCols, m.text.font.data(), 0, kCellLines - 1,
              t.color.data(), !phase.chars_on, 1, out + row * kCellLines * kTextPixelW, kTextPixelW);
  // The cursor: its scan lines in the cell's foreground.
  const CursorShape cursor = CursorOf(m.text);
  if (phase.cursor_on && cursor.visible) {
    const int off = (m.text.cursor_row * kTextCols + m.text.cursor_col) * 2;
    const uint32_t fg = t.color[vram[size_t(off) + 1] & 15];
    for (int line = cursor.first_line; line <= cursor.last_line; ++line) {
      uint32_t* px = out + (m.text.cursor_row * kCellLines + line) * kTextPixelW + m.text.cursor_col * 8;
      for (int b = 0; b < 8; ++b) px[b] = fg;
    }
  }
}

void GraphicsIndices(const Machine& m, uint8_t* out) {
  for (int y = 0; y < kScreenH; ++y) GraphicsRowIndices(m.vga, y, out + y * kScreenW);
}

void RenderGraphics(const Machine& m, uint32_t* out) {
  ColorTables t;
  t.Build(m.vga.palette, PixelLayout{});
  for (int y = 0; y < kScreenH; ++y) GraphicsRow(m.vga, y, t, 1, out + y * kScreenW);
}

}  // namespace pc
