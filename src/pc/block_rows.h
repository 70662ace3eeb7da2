// Narrow image blocks as plane bits: each row of each plane in one 64-bit word,
// and a small cache of the blocks drawn lately, so moving sprites skip converting.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pc {

// A block byte's two pixels as plane bits: plane p's two bits (left pixel
// higher) in byte p of t[byte]. Made at start-up, as the other tables of the
// planes, so that the program does not carry them.
struct SplitTable {
  std::array<uint32_t, 256> t{};
  SplitTable();
};
extern const SplitTable kSplit;

// A row shifted right by up to 7 pixels still fits in 64 bits.
constexpr int kMaxWordWidth = 57;

struct BlockRows {
  int w = 0, h = 0;
  std::vector<uint64_t> bits;  // h rows of 4 planes; pixel 0 of a row in bit 63
  const uint64_t* Row(int r) const { return bits.data() + size_t(r) * 4; }
  uint64_t* Row(int r) { return bits.data() + size_t(r) * 4; }
};

// The plane rows of a complete block w <= kMaxWordWidth pixels wide, whose
// used bytes are `block` (header and rows). Converted only when these bytes
// were not seen at this address last time.
const BlockRows& RowsOf(std::span<const uint8_t> block, int w, int h);

// Rows for getimage to fill for a block of w x h at `at`; call Remember with
// the block's bytes once they are written.
BlockRows& RowsToFill(const uint8_t* at, int w, int h);
// The block getimage has just written at block.data() has the rows filled.
void Remember(std::span<const uint8_t> block);

}  // namespace pc
