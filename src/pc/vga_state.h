// The VGA adapter's graphics state: four 64 KB bit planes of the A000h window,
// the sequencer's Map Mask, the attribute controller's 16 palette registers,
// and a stamp on each visible row of when it was last written.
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
  // Every write into a visible row of the planes stamps it with the next
  // count, so that a window compares only the rows written since it last
  // looked (a stamp above the count it saw then). Whoever writes the planes
  // marks the rows (MarkRows).
  std::array<uint64_t, kScreenH> row_stamp{};
  uint64_t stamp = 0;
};

// Rows y0..y1 of the planes were written (rows off the screen are left out).
inline void MarkRows(VgaState& v, int64_t y0, int64_t y1) {
  if (y0 < 0) y0 = 0;
  if (y1 >= kScreenH) y1 = kScreenH - 1;
  if (y0 > y1) return;
  ++v.stamp;
  for (int64_t y = y0; y <= y1; ++y) v.row_stamp[size_t(y)] = v.stamp;
}

// Pixel (x, y) in the planes; the caller keeps it on the screen. Colour bit p
// lives in plane p, the leftmost pixel of a byte in bit 7.
inline void PlotPlanes(VgaState& v, int x, int y, int color) {
  const int off = y * kPlaneBytesPerRow + (x >> 3);
  const uint8_t bit = uint8_t(0x80 >> (x & 7));
  v.row_stamp[size_t(y)] = ++v.stamp;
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
