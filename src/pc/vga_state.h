// The VGA adapter's graphics state: four 64 KB bit planes of the A000h window,
// the sequencer's Map Mask and the attribute controller's 16 palette registers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/ega_palette.h"  // the registers hold EGA values

namespace pc {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kPlaneBytesPerRow = kScreenW / 8;  // one bit of each pixel in each plane
constexpr int kPlaneSize = 65536;               // one plane of the A000h window
constexpr int kPaletteRegs = 16;

struct VgaState {
  std::array<std::array<uint8_t, kPlaneSize>, 4> planes{};
  uint8_t seq_index = 0;
  uint8_t map_mask = 15;
  std::array<uint8_t, kPaletteRegs> palette{};  // 6-bit EGA colour values
};

// Pixel (x, y) in the planes; the caller keeps it on the screen. Colour bit p
// lives in plane p, the leftmost pixel of a byte in bit 7.
inline void PlotPlanes(VgaState& v, int x, int y, int color) {
  const int off = y * kPlaneBytesPerRow + (x >> 3);
  const uint8_t bit = uint8_t(0x80 >> (x & 7));
  for (int p = 0; p < 4; ++p) {
    if (color & (1 << p))
      v.planes[size_t(p)][size_t(off)] |= bit;
    else
      v.planes[size_t(p)][size_t(off)] &= uint8_t(~bit);
  }
}

inline int ReadPlanes(const VgaState& v, int x, int y) {
  const int off = y * kPlaneBytesPerRow + (x >> 3);
  const int bit = 7 - (x & 7);
  int c = 0;
  for (int p = 0; p < 4; ++p) c |= ((v.planes[size_t(p)][size_t(off)] >> bit) & 1) << p;
  return c;
}

// The palette registers after a mode set.
extern const std::array<uint8_t, kPaletteRegs> kDefaultPalette;

}  // namespace pc
