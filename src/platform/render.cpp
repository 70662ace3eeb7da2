// Text cells through the active font and attributes, planes through the
// palette registers: the picture a VGA monitor would show.
#include "platform/render.h"

#include <array>

#include "platform/machine.h"

namespace pc {
namespace {

// Looks the sixteen registers up once per picture, so each pixel costs one table read and a
// register change recolours everything drawn with that colour number.
std::array<uint32_t, 16> PaletteRgb(const Machine& m) {
  std::array<uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = EgaRgb(m.vga.palette[i]);
  return rgb;
}

}  // namespace

// Counts 70 frames a second; characters change state every 16 frames, the cursor every 8. At 250
// ms the frame is 17: 17 / 16 = 1 is odd, characters off; 17 / 8 = 2 is even, cursor on.
BlinkPhase BlinkAt(uint64_t ms) {
  const uint64_t frame = ms * 70 / 1000;
  return BlinkPhase{(frame / 16) % 2 == 0, (frame / 8) % 2 == 0};
}

// Fills 400 lines of kTextPixelW pixels at out, which the caller must provide.
void RenderText(const Machine& m, BlinkPhase phase, uint32_t* out) {
  const auto rgb = PaletteRgb(m);
  const auto& vram = m.text.vram;
  const auto& font = m.text.font;
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const int off = (row * kTextCols + col) * 2;
      const uint8_t ch = vram[off];
      const uint8_t attr = vram[off + 1];
      // Bit 7 of the attribute is the blink flag, so only three bits are left for the background.
      // 0x9E gives background 1, foreground 14, blinking.
      const uint32_t bg = rgb[(attr >> 4) & 7];
      const uint32_t fg = rgb[attr & 15];
      const bool hidden = (attr & 0x80) && !phase.chars_on;
      const uint8_t* glyph = &font[ch * 16];
      uint32_t* cell = out + row * 16 * kTextPixelW + col * 8;
      for (int line = 0; line < 16; ++line) {
        const uint8_t bits = hidden ? 0 : glyph[line];
        uint32_t* px = cell + line * kTextPixelW;
        for (int b = 0; b < 8; ++b) px[b] = (bits & (0x80 >> b)) ? fg : bg;
      }
    }
  }
  // The cursor: scan lines start..end of its cell in the cell's foreground.
  const int start = m.text.cursor_start;
  // The end line can be as high as 31 while a cell has 16 lines, so the loop below also stops at
  // 16, or it would draw into the row beneath. A start past the end shows no cursor.
  const int end = m.text.cursor_end & 31;
  if (phase.cursor_on && !(start & 0x20) && m.text.cursor_col < kTextCols &&
      m.text.cursor_row < kTextRows && start <= end) {
    const int off = (m.text.cursor_row * kTextCols + m.text.cursor_col) * 2;
    const uint32_t fg = rgb[vram[off + 1] & 15];
    for (int line = start & 31; line <= end && line < 16; ++line) {
      uint32_t* px = out + (m.text.cursor_row * 16 + line) * kTextPixelW + m.text.cursor_col * 8;
      for (int b = 0; b < 8; ++b) px[b] = fg;
    }
  }
}

// Writes a colour number from 0 to 15 for each pixel, one byte each, without going through the
// palette.
void GraphicsIndices(const Machine& m, uint8_t* out) {
  const auto& pl = m.vga.planes;
  for (int y = 0; y < kScreenH; ++y) {
    for (int xb = 0; xb < kPlaneBytesPerRow; ++xb) {
      const int off = y * kPlaneBytesPerRow + xb;
      const uint8_t p0 = pl[0][off], p1 = pl[1][off], p2 = pl[2][off], p3 = pl[3][off];
      uint8_t* px = out + y * kScreenW + xb * 8;
      for (int b = 0; b < 8; ++b) {
        // The leftmost pixel is the top bit. Pixel x = 10, y = 2 lies in byte 2 * 80 + 1 = 161 at
        // b = 2, so s = 5; set in planes 1 and 3 only, it gives 2 + 8 = 10.
        const int s = 7 - b;
        px[b] = uint8_t(((p0 >> s) & 1) | (((p1 >> s) & 1) << 1) | (((p2 >> s) & 1) << 2) |
                        (((p3 >> s) & 1) << 3));
      }
    }
  }
}

// Decodes the planes exactly as GraphicsIndices does, then takes the colour from the palette; a
// change to the bit order belongs in both.
void RenderGraphics(const Machine& m, uint32_t* out) {
  const auto rgb = PaletteRgb(m);
  const auto& pl = m.vga.planes;
  for (int y = 0; y < kScreenH; ++y) {
    for (int xb = 0; xb < kPlaneBytesPerRow; ++xb) {
      const int off = y * kPlaneBytesPerRow + xb;
      const uint8_t p0 = pl[0][off], p1 = pl[1][off], p2 = pl[2][off], p3 = pl[3][off];
      uint32_t* px = out + y * kScreenW + xb * 8;
      for (int b = 0; b < 8; ++b) {
        const int s = 7 - b;
        px[b] = rgb[((p0 >> s) & 1) | (((p1 >> s) & 1) << 1) | (((p2 >> s) & 1) << 2) |
                    (((p3 >> s) & 1) << 3)];
      }
    }
  }
}

}  // namespace pc
