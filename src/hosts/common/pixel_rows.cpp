// Graphics rows by two table lookups a pixel pair (the planes' bits spread to
// pair indices, a pair index to its two pixels); text lines as
// bg ^ (mask & (fg ^ bg)) with a mask a pixel per glyph bit. Portable code
// alone: with damage painting the window repaints little, and wide kernels
// saved it under 0.25 % of a core on its busiest screens.
#include "hosts/common/pixel_rows.h"

#include <cstring>

namespace pc {
namespace {

// For a byte of plane p: the four pair indices' bits from that plane, byte j
// for the pair of pixels 2j (bit p) and 2j+1 (bit p + 4), pixel 0 the byte's
// high bit.
struct PairSpread {
  std::array<std::array<uint32_t, 256>, 4> t{};
  std::array<uint16_t, 256> used{};  // the two colours of a pair index
  PairSpread() {
    for (int p = 0; p < 4; ++p)
      for (int b = 0; b < 256; ++b) {
        uint32_t v = 0;
        for (int j = 0; j < 4; ++j) {
          if (b & (0x80 >> (2 * j))) v |= uint32_t(1) << (8 * j + p);
          if (b & (0x40 >> (2 * j))) v |= uint32_t(1) << (8 * j + p + 4);
        }
        t[size_t(p)][size_t(b)] = v;
      }
    for (int i = 0; i < 256; ++i) used[size_t(i)] = uint16_t((1u << (i & 15)) | (1u << (i >> 4)));
  }
};
const PairSpread kSpread;

// For each glyph byte, a mask of all ones for each set bit, pixel 0 first; and
// the same with every pixel twice.
struct BitMasks {
  alignas(64) std::array<std::array<uint32_t, 8>, 256> x1{};
  alignas(64) std::array<std::array<uint32_t, 16>, 256> x2{};
  BitMasks() {
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i) {
        const uint32_t m = (b & (0x80 >> i)) ? 0xFFFFFFFFu : 0u;
        x1[size_t(b)][size_t(i)] = m;
        x2[size_t(b)][size_t(2 * i)] = x2[size_t(b)][size_t(2 * i + 1)] = m;
      }
  }
};
const BitMasks kMasks;

inline uint32_t PairIndices(const VgaState& v, int off) {
  return kSpread.t[0][v.planes[0][size_t(off)]] | kSpread.t[1][v.planes[1][size_t(off)]] |
         kSpread.t[2][v.planes[2][size_t(off)]] | kSpread.t[3][v.planes[3][size_t(off)]];
}

}  // namespace

void ColorTables::Build(const std::array<uint8_t, kPaletteRegs>& palette, const PixelLayout& l) {
  for (int i = 0; i < kPaletteRegs; ++i) color[size_t(i)] = Pack(EgaRgb(palette[size_t(i)]), l);
  for (int i = 0; i < 256; ++i) {
    const uint64_t left = color[size_t(i & 15)], right = color[size_t(i >> 4)];
    pairs[size_t(i)] = left | right << 32;
    quads[size_t(i)] = {left | left << 32, right | right << 32};
  }
}

uint16_t GraphicsRow(const VgaState& v, int y, const ColorTables& t, int scale, uint32_t* out) {
  const int row = y * kPlaneBytesPerRow;
  uint16_t used = 0;
  if (scale == 2) {
    for (int i = 0; i < kPlaneBytesPerRow; ++i) {
      const uint32_t idx = PairIndices(v, row + i);
      for (int j = 0; j < 4; ++j) {
        const uint8_t pair = uint8_t(idx >> (8 * j));
        used |= kSpread.used[pair];
        std::memcpy(out + i * 16 + j * 4, t.quads[pair].data(), 16);
      }
    }
  } else {
    for (int i = 0; i < kPlaneBytesPerRow; ++i) {
      const uint32_t idx = PairIndices(v, row + i);
      for (int j = 0; j < 4; ++j) {
        const uint8_t pair = uint8_t(idx >> (8 * j));
        used |= kSpread.used[pair];
        std::memcpy(out + i * 8 + j * 2, &t.pairs[pair], 8);
      }
    }
  }
  return used;
}

void GraphicsRowIndices(const VgaState& v, int y, uint8_t* out) {
  const int row = y * kPlaneBytesPerRow;
  for (int i = 0; i < kPlaneBytesPerRow; ++i) {
    const uint32_t idx = PairIndices(v, row + i);
    for (int j = 0; j < 4; ++j) {
      out[i * 8 + j * 2] = uint8_t(idx >> (8 * j) & 15);
      out[i * 8 + j * 2 + 1] = uint8_t(idx >> (8 * j + 4) & 15);
    }
  }
}

void TextCells(const uint8_t* cells, int count, const uint8_t* font, int first_line,
               int last_line, const uint32_t* colors, bool blink_hidden, int scale,
               uint32_t* out, int pitch) {
  for (int c = 0; c < count; ++c) {
    const uint8_t ch = cells[2 * c], attr = cells[2 * c + 1];
    const uint32_t bg = colors[(attr >> 4) & 7], x = colors[attr & 15] ^ bg;
    const uint8_t* glyph = &font[ch * 16];
    const bool hidden = blink_hidden && (attr & 0x80);
    uint32_t* cell = out + c * 8 * scale;
    for (int line = first_line; line <= last_line; ++line) {
      const uint8_t bits = hidden ? 0 : glyph[line];
      uint32_t* px = cell + (line - first_line) * pitch;
      const int n = 8 * scale;
      const uint32_t* m = scale == 2 ? kMasks.x2[bits].data() : kMasks.x1[bits].data();
      for (int i = 0; i < n; ++i) px[i] = bg ^ (m[i] & x);
    }
  }
}

}  // namespace pc
