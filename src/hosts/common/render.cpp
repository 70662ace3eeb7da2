// Text cells through the active font and attributes, planes through the
// palette registers: the picture a VGA monitor would show.
#include "hosts/common/render.h"

#include <array>

#include "platform/machine.h"

namespace pc {
namespace {

std::array<uint32_t, 16> PaletteRgb(const Machine& m) {
  std::array<uint32_t, 16> rgb{};
  for (int i = 0; i < 16; ++i) rgb[i] = EgaRgb(m.vga.palette[i]);
  return rgb;
}

}  // namespace

void RenderText(const Machine& m, BlinkPhase phase, uint32_t* out) {
  const auto rgb = PaletteRgb(m);
  const auto& vram = m.text.vram;
  const auto& font = m.text.font;
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const int off = (row * kTextCols + col) * 2;
      const uint8_t ch = vram[off];
      const uint8_t attr = vram[off + 1];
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
  // The cursor: its scan lines in the cell's foreground.
  const CursorShape cursor = CursorOf(m.text);
  if (phase.cursor_on && cursor.visible) {
    const int off = (m.text.cursor_row * kTextCols + m.text.cursor_col) * 2;
    const uint32_t fg = rgb[vram[size_t(off) + 1] & 15];
    for (int line = cursor.first_line; line <= cursor.last_line; ++line) {
      uint32_t* px = out + (m.text.cursor_row * kCellLines + line) * kTextPixelW + m.text.cursor_col * 8;
      for (int b = 0; b < 8; ++b) px[b] = fg;
    }
  }
}

namespace {

// For each plane byte, its eight pixels' bit of that plane, one pixel a byte
// (leftmost pixel in the lowest byte): four lookups and ORs give eight colour
// numbers at once.
struct PlaneSpread {
  std::array<std::array<uint64_t, 256>, 4> t{};
  PlaneSpread() {
    for (int p = 0; p < 4; ++p)
      for (int b = 0; b < 256; ++b) {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
          if (b & (0x80 >> i)) v |= uint64_t(1) << (8 * i + p);
        t[size_t(p)][size_t(b)] = v;
      }
  }
};
const PlaneSpread kSpread;

inline uint64_t EightPixels(const Machine& m, int off) {
  const auto& pl = m.vga.planes;
  return kSpread.t[0][pl[0][off]] | kSpread.t[1][pl[1][off]] | kSpread.t[2][pl[2][off]] |
         kSpread.t[3][pl[3][off]];
}

}  // namespace

void GraphicsIndices(const Machine& m, uint8_t* out) {
  for (int off = 0; off < kScreenH * kPlaneBytesPerRow; ++off) {
    const uint64_t px = EightPixels(m, off);
    for (int b = 0; b < 8; ++b) out[off * 8 + b] = uint8_t(px >> (8 * b));
  }
}

void RenderGraphics(const Machine& m, uint32_t* out) {
  const auto rgb = PaletteRgb(m);
  for (int off = 0; off < kScreenH * kPlaneBytesPerRow; ++off) {
    const uint64_t px = EightPixels(m, off);
    uint32_t* dst = out + off * 8;
    for (int b = 0; b < 8; ++b) dst[b] = rgb[(px >> (8 * b)) & 15];
  }
}

}  // namespace pc
