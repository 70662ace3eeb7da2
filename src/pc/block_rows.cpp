// Plane rows of narrow blocks, and a small cache of them in which the least
// recently used entry makes room for a new block.
#include "pc/block_rows.h"

#include <array>
#include <cstring>

// A cache entry holds a copy of the block's bytes and is used only while the
// bytes at that address are the same, so a caller that changes or frees a
// block gets its rows converted afresh.

namespace pc {

SplitTable::SplitTable() {
  for (int b = 0; b < 256; ++b)
    for (int p = 0; p < 4; ++p) {
      const uint32_t two = uint32_t((((b >> 4) >> p) & 1) << 1 | ((b >> p) & 1));
      t[size_t(b)] |= two << (8 * p);
    }
}
const SplitTable kSplit;

namespace {

struct Entry {
  const uint8_t* at = nullptr;  // null: empty
  // A copy of the block the rows were made from; empty while getimage fills
  // the rows, so that a half-made entry never matches.
  uint64_t used = 0;            // when it was last asked for
  std::vector<uint8_t> bytes;
  BlockRows rows;
};

// A flight draws the twelve blocks of its image set and the saved areas of
// its sprites.
constexpr size_t kEntries = 24;

struct Cache {
  std::array<Entry, kEntries> entries;
  uint64_t clock = 0;
};

// The entry for the address, or the one to reuse for it. One cache per
// thread: a program runs on one thread, tests may run several.
Entry& SlotOf(const uint8_t* at) {
  thread_local Cache cache;
  Entry* oldest = &cache.entries[0];
  for (Entry& e : cache.entries) {
    if (e.at == at) {
      oldest = &e;
      break;
    }
    if (e.used < oldest->used) oldest = &e;
  }
  oldest->used = ++cache.clock;
  return *oldest;
}

void Size(BlockRows& r, int w, int h) {
  r.w = w;
  r.h = h;
  r.bits.resize(size_t(h) * 4);
}

void Convert(const uint8_t* src, BlockRows& r) {
  const size_t row_bytes = size_t(r.w + 1) / 2;
  for (int y = 0; y < r.h; ++y, src += row_bytes) {
    uint64_t p[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < row_bytes; ++i) {
      const uint32_t t = kSplit.t[src[i]];
      const int at = 62 - 2 * int(i);  // the pair's left pixel goes to bit at + 1
      for (int q = 0; q < 4; ++q) p[q] |= uint64_t((t >> (8 * q)) & 3) << at;
    }
    uint64_t* row = r.Row(y);
    for (int q = 0; q < 4; ++q) row[q] = p[q];
  }
}

}  // namespace

const BlockRows& RowsOf(std::span<const uint8_t> block, int w, int h) {
  Entry& e = SlotOf(block.data());
  if (e.at == block.data() && e.rows.w == w && e.rows.h == h && e.bytes.size() == block.size() &&
      std::memcmp(e.bytes.data(), block.data(), block.size()) == 0)
    return e.rows;
  e.at = block.data();
  Size(e.rows, w, h);
  Convert(block.data() + 4, e.rows);
  e.bytes.assign(block.begin(), block.end());
  return e.rows;
}

BlockRows& RowsToFill(const uint8_t* at, int w, int h) {
  Entry& e = SlotOf(at);
  e.at = at;
  e.bytes.clear();
  Size(e.rows, w, h);
  return e.rows;
}

void Remember(std::span<const uint8_t> block) {
  Entry& e = SlotOf(block.data());  // the entry RowsToFill gave for this address
  e.bytes.assign(block.begin(), block.end());
}

}  // namespace pc
