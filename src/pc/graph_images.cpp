// The graphics device's image blocks: imagesize, getimage and putimage, rows
// converted between two pixels a byte and the four planes, eight pixels at a time.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pc/block_rows.h"
#include "pc/graph.h"
#include "pc/graph_raster.h"
#include "pc/machine.h"

namespace pc {

namespace {

// Blocks hold two pixels a byte, the screen holds one bit of each pixel in
// each plane. Rows are converted eight pixels (four block bytes, one byte of
// each plane) at a time through two tables.

// A byte of plane 0 as colour bit 0 of eight pixels in four block bytes (the
// first in the low byte of the result); shifted left by p for plane p.
// Made at start-up (as kSpread below): the program does not carry the tables.
struct JoinTable {
  std::array<uint32_t, 256> t{};
  JoinTable() {
    for (int v = 0; v < 256; ++v)
      for (int j = 0; j < 8; ++j)
        if ((v >> (7 - j)) & 1) t[size_t(v)] |= uint32_t(1) << (8 * (j / 2) + (j % 2 ? 0 : 4));
  }
};
const JoinTable kJoin;

constexpr int kMaxGroups = kPlaneBytesPerRow;  // 8-pixel groups in a screen row

// Block row bytes -> plane bytes, 8 pixels a byte from the block's left edge.
void SplitRow(const uint8_t* src, size_t row_bytes, int groups, uint8_t (&g)[4][kMaxGroups]) {
  uint8_t row[4 * kMaxGroups];
  std::copy(src, src + row_bytes, row);
  std::fill(row + row_bytes, row + 4 * groups, uint8_t(0));
  for (int k = 0; k < groups; ++k) {
    const uint32_t t = kSplit.t[row[4 * k]] << 6 | kSplit.t[row[4 * k + 1]] << 4 |
                       kSplit.t[row[4 * k + 2]] << 2 | kSplit.t[row[4 * k + 3]];
    for (int p = 0; p < 4; ++p) g[p][k] = uint8_t(t >> (8 * p));
  }
}

// Plane bytes (8 pixels a byte from the block's left edge) -> block row bytes.
void JoinRow(const uint8_t (&g)[4][kMaxGroups], int groups, size_t row_bytes, uint8_t* out) {
  for (int k = 0; k < groups; ++k) {
    const uint32_t t = kJoin.t[g[0][k]] | kJoin.t[g[1][k]] << 1 | kJoin.t[g[2][k]] << 2 |
                       kJoin.t[g[3][k]] << 3;
    const size_t at = size_t(4 * k);
    const size_t n = std::min<size_t>(4, row_bytes - at);
    for (size_t q = 0; q < n; ++q) out[at + q] = uint8_t(t >> (8 * q));
  }
}

// Blocks at most kMaxWordWidth wide and this high go through 64-bit plane rows.
constexpr int64_t kMaxWordRows = 512;

// Eight plane bytes from `at` as one word, the first byte in the high bits. A
// row of the screen starts at most 38320 bytes into a 64 KB plane, so the
// eight bytes from any of its bytes lie inside the plane.
inline uint64_t LoadWord(const uint8_t* at) {
  uint64_t w;
  std::memcpy(&w, at, 8);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w;
}

inline void StoreWord(uint8_t* at, uint64_t w) {
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  std::memcpy(at, &w, 8);
}

// Eight bits to bit p of eight nibbles (table p), bit 7 to the highest nibble.
struct SpreadTable {
  std::array<std::array<uint32_t, 256>, 4> t{};
  SpreadTable() {
    for (int p = 0; p < 4; ++p)
      for (int v = 0; v < 256; ++v)
        for (int j = 0; j < 8; ++j)
          if ((v >> j) & 1) t[size_t(p)][size_t(v)] |= uint32_t(1) << (4 * j + p);
  }
};
const SpreadTable kSpread;

// The top sixteen bits of plane p's word as bit p of sixteen nibbles.
inline uint64_t Nibbles(int p, uint64_t b) {
  const auto& t = kSpread.t[size_t(p)];
  return uint64_t(t[b >> 56]) << 32 | t[(b >> 48) & 0xFF];
}

// Plane rows (pixel 0 in bit 63) -> block row bytes, sixteen pixels at a time.
// `room` is the number of bytes that may be written from `out`; whole words
// go where they fit, and a word that runs into the next row is overwritten by
// that row.
void JoinWords(const uint64_t* bits, size_t row_bytes, uint8_t* out, size_t room) {
  uint64_t b0 = bits[0], b1 = bits[1], b2 = bits[2], b3 = bits[3];
  for (size_t at = 0; at < row_bytes; at += 8) {
    const uint64_t n = Nibbles(0, b0) | Nibbles(1, b1) | Nibbles(2, b2) | Nibbles(3, b3);
    b0 <<= 16;
    b1 <<= 16;
    b2 <<= 16;
    b3 <<= 16;
    if (at + 8 <= room) {
      StoreWord(out + at, n);
    } else {
      for (size_t q = at; q < row_bytes; ++q) out[q] = uint8_t(n >> (56 - 8 * (q - at)));
    }
  }
}

// getimage of an area inside the screen's columns, w <= kMaxWordWidth: each
// row of each plane read as one word. The rows are kept for putting it back.
void GetWords(const VgaState& v, int64_t left, int64_t top, int w, int h, std::span<uint8_t> block) {
  BlockRows& rows = RowsToFill(block.data(), w, h);
  const size_t row_bytes = size_t(w + 1) / 2;
  const int shift = int(left & 7);
  const uint64_t mask = ~uint64_t(0) << (64 - w);
  uint8_t* out = block.data() + 4;
  uint8_t* const end = out + row_bytes * size_t(h);  // nothing past the block is written
  for (int r = 0; r < h; ++r, out += row_bytes) {
    uint64_t* bits = rows.Row(r);
    const int64_t y = top + r;
    if (y < 0 || y > kMaxY) {
      std::fill(bits, bits + 4, uint64_t(0));
    } else {
      const size_t at = size_t(y) * kPlaneBytesPerRow + size_t(left >> 3);
      for (int p = 0; p < 4; ++p) bits[p] = (LoadWord(v.planes[size_t(p)].data() + at) << shift) & mask;
    }
    JoinWords(bits, row_bytes, out, size_t(end - out));
  }
  Remember(block.first(4 + row_bytes * size_t(h)));
}

}  // namespace

size_t imagesize(int x1, int y1, int x2, int y2) {
  const uint64_t w = uint64_t(std::llabs(int64_t(x2) - x1)) + 1;
  const uint64_t h = uint64_t(std::llabs(int64_t(y2) - y1)) + 1;
  const uint64_t size = 4 + (w + 1) / 2 * h;
  return size > SIZE_MAX ? SIZE_MAX : size_t(size);
}

bool getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> block) {
  const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  const int64_t right = std::max(x1, x2);
  const int64_t w = right - left + 1;
  const int64_t h = int64_t(std::max(y1, y2)) - top + 1;
  // The header holds width - 1 and height - 1 in 16 bits each.
  if (w > 65536 || h > 65536) return false;
  const size_t need = imagesize(x1, y1, x2, y2);
  if (block.size() < need) return false;
  const Machine& m = machine();
  const VgaState& v = m.vga;
  uint8_t* out = block.data();
  out[0] = uint8_t((w - 1) & 0xFF);
  out[1] = uint8_t((w - 1) >> 8);
  out[2] = uint8_t((h - 1) & 0xFF);
  out[3] = uint8_t((h - 1) >> 8);
  out += 4;
  const size_t row_bytes = size_t(w + 1) / 2;
  const bool whole_rows = left >= 0 && right <= kMaxX;
  if (whole_rows && w <= kMaxWordWidth && h <= kMaxWordRows) {
    GetWords(v, left, top, int(w), int(h), block);
    return true;
  }
  const int groups = int((w + 7) / 8);
  const int shift = int(left & 7);
  for (int64_t r = 0; r < h; ++r, out += row_bytes) {
    const int64_t y = top + r;
    std::fill(out, out + row_bytes, uint8_t(0));
    if (y < 0 || y > kMaxY) continue;
    if (whole_rows) {
      // Plane bytes realigned to the block's left edge, the bits past its
      // right edge cleared so that the padding nibble is 0.
      const int base = int(y) * kPlaneBytesPerRow + int(left >> 3);
      const int row_end = int(y) * kPlaneBytesPerRow + kPlaneBytesPerRow;
      uint8_t g[4][kMaxGroups];
      for (int p = 0; p < 4; ++p)
        for (int k = 0; k < groups; ++k) {
          const int at = base + k;
          unsigned b = unsigned(v.planes[p][at]) << shift;
          if (shift && at + 1 < row_end) b |= unsigned(v.planes[p][at + 1]) >> (8 - shift);
          g[p][k] = uint8_t(b);
        }
      const int tail = int(w & 7);
      if (tail)
        for (int p = 0; p < 4; ++p) g[p][groups - 1] &= uint8_t(0xFF << (8 - tail));
      JoinRow(g, groups, row_bytes, out);
      continue;
    }
    const int64_t from = std::max<int64_t>(left, 0), to = std::min<int64_t>(right, kMaxX);
    for (int64_t x = from; x <= to; ++x) {
      const int64_t i = x - left;
      const int c = ReadPlanes(v, int(x), int(y));
      out[i >> 1] |= uint8_t((i & 1) ? c : c << 4);
    }
  }
  return true;
}

namespace {

// Op for the put mode given at run time: one copy of a loop for every mode
// (the web build's, DIVEBOMB_COMPACT_CODE), where the desktop has a copy a mode.
constexpr int kAnyPut = -1;

// The screen's bits combined with the block's bits s under mask, in put mode op.
template <typename T>
T Combined(int op, T screen, T s, T mask) {
  switch (op) {
    case XOR_PUT: return T(screen ^ (s & mask));
    case OR_PUT: return T(screen | (s & mask));
    case AND_PUT: return T(screen & (s | ~mask));
    case NOT_PUT: return T((screen & ~mask) | (~s & mask));
    default: return T((screen & ~mask) | (s & mask));
  }
}

// The block's rows combined into the planes; Op is one of the put modes, or
// kAnyPut for op.
template <int Op>
void PutRows(VgaState& v, int x, int y, int w, int rows, const uint8_t* src, size_t row_bytes,
             int op = Op) {
  const int mode = Op == kAnyPut ? op : Op;
  const int groups = (w + 7) / 8;
  const int shift = x & 7;
  const int first = x >> 3, last = (x + w - 1) >> 3;
  const uint8_t first_mask = uint8_t(0xFF >> shift);
  const uint8_t last_mask = uint8_t(0xFF << (7 - ((x + w - 1) & 7)));
  MarkRows(v, y, y + rows - 1);
  for (int r = 0; r < rows; ++r, src += row_bytes) {
    uint8_t g[4][kMaxGroups];
    SplitRow(src, row_bytes, groups, g);
    const int base = (y + r) * kPlaneBytesPerRow;
    for (int p = 0; p < 4; ++p) {
      for (int b = first; b <= last; ++b) {
        const int k = b - first;  // block group under the right part of screen byte b
        unsigned bits = k < groups ? unsigned(g[p][k]) >> shift : 0;
        if (shift && k > 0) bits |= unsigned(g[p][k - 1]) << (8 - shift);
        uint8_t mask = 0xFF;
        if (b == first) mask &= first_mask;
        if (b == last) mask &= last_mask;
        uint8_t& cell = v.planes[p][base + b];
        cell = Combined<uint8_t>(mode, cell, uint8_t(bits), mask);
      }
    }
  }
}

// The plane rows of a narrow block combined into the planes, one word a row of
// each plane; the bits outside the block's columns are left as they are.
template <int Op>
void PutWords(VgaState& v, int x, int y, int rows, const BlockRows& b, int op = Op) {
  const int mode = Op == kAnyPut ? op : Op;
  const int shift = x & 7;
  const uint64_t mask = (~uint64_t(0) << (64 - b.w)) >> shift;
  // A word may reach into the next row's first bytes, which it leaves as they are.
  MarkRows(v, y, y + rows - 1);
  for (int r = 0; r < rows; ++r) {
    const uint64_t* bits = b.Row(r);
    const size_t at = size_t(y + r) * kPlaneBytesPerRow + size_t(x >> 3);
    for (int p = 0; p < 4; ++p) {
      uint8_t* cell = v.planes[size_t(p)].data() + at;
      const uint64_t screen = LoadWord(cell);
      StoreWord(cell, Combined<uint64_t>(mode, screen, bits[p] >> shift, mask));
    }
  }
}

}  // namespace

void putimage(int x, int y, std::span<const uint8_t> block, int op) {
  if (block.size() < 4) return;
  const int w = (block[0] | block[1] << 8) + 1;
  const int h = (block[2] | block[3] << 8) + 1;
  const size_t row_bytes = size_t(w + 1) / 2;
  if (block.size() < 4 + row_bytes * size_t(h)) return;
  if (x < 0 || y < 0 || int64_t(x) + w - 1 > kMaxX) return;
  if (y > kMaxY) return;
  // From here w <= 640: a row fits the local buffers.
  const int rows = std::min(h, kScreenH - y);
  Machine& m = machine();
  if (w <= kMaxWordWidth && h <= kMaxWordRows) {
    const BlockRows& b = RowsOf(block.first(4 + row_bytes * size_t(h)), w, h);
#ifdef DIVEBOMB_COMPACT_CODE
    PutWords<kAnyPut>(m.vga, x, y, rows, b, op);
#else
    switch (op) {
      case XOR_PUT: PutWords<XOR_PUT>(m.vga, x, y, rows, b); break;
      case OR_PUT: PutWords<OR_PUT>(m.vga, x, y, rows, b); break;
      case AND_PUT: PutWords<AND_PUT>(m.vga, x, y, rows, b); break;
      case NOT_PUT: PutWords<NOT_PUT>(m.vga, x, y, rows, b); break;
      default: PutWords<COPY_PUT>(m.vga, x, y, rows, b); break;
    }
#endif
    m.Touch();
    return;
  }
  const uint8_t* src = block.data() + 4;
#ifdef DIVEBOMB_COMPACT_CODE
  PutRows<kAnyPut>(m.vga, x, y, w, rows, src, row_bytes, op);
#else
  switch (op) {
    case XOR_PUT: PutRows<XOR_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case OR_PUT: PutRows<OR_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case AND_PUT: PutRows<AND_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case NOT_PUT: PutRows<NOT_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    default: PutRows<COPY_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
  }
#endif
  m.Touch();
}

}  // namespace pc
