// The conversion kernels from adapter memory to 32-bit window pixels: colour
// tables in a window's pixel layout, a graphics row from the four planes, a
// text cell's scan line, each at 1x, 2x or through a column map.
#pragma once

#include <array>
#include <cstdint>

#include "pc/vga_state.h"

namespace pc {

// Where the channels of a 32-bit pixel lie; `opaque` is or-ed into every
// pixel (the alpha bits, or 0 where the format has none).
struct PixelLayout {
  int r_shift = 16, g_shift = 8, b_shift = 0;
  uint32_t opaque = 0xFF000000u;
  bool operator==(const PixelLayout&) const = default;
};

// A 0xRRGGBB colour in the layout.
inline uint32_t Pack(uint32_t rgb, const PixelLayout& l) {
  return ((rgb >> 16 & 0xFF) << l.r_shift) | ((rgb >> 8 & 0xFF) << l.g_shift) |
         ((rgb & 0xFF) << l.b_shift) | l.opaque;
}

// The 16 palette colours in a layout, and every pair of them ready to store:
// pairs[i] holds colour i & 15 (the left pixel) then colour i >> 4; quads[i]
// the same pair with each pixel twice, for 2x.
struct ColorTables {
  std::array<uint32_t, kPaletteRegs> color{};
  alignas(64) std::array<uint64_t, 256> pairs{};
  alignas(64) std::array<std::array<uint64_t, 2>, 256> quads{};
  void Build(const std::array<uint8_t, kPaletteRegs>& palette, const PixelLayout& l);
};

// One 640-pixel graphics row `y` of the planes: 640 pixels at `out`
// (scale 1), or 1280 (scale 2). Returns the set of colour numbers the row uses
// (bit n for colour n).
uint16_t GraphicsRow(const VgaState& v, int y, const ColorTables& t, int scale, uint32_t* out);
// The colour number of each pixel of row y, 640 of them.
void GraphicsRowIndices(const VgaState& v, int y, uint8_t* out);

// Scan lines first_line..last_line (0-15) of `count` text cells (character,
// attribute pairs) through the font and the colours: 8 pixels a cell (scale 1)
// or 16 (scale 2), each line `pitch` pixels below the one before. Cells with
// the blink bit show their background alone when blink_hidden.
void TextCells(const uint8_t* cells, int count, const uint8_t* font, int first_line,
               int last_line, const uint32_t* colors, bool blink_hidden, int scale,
               uint32_t* out, int pitch);

}  // namespace pc
