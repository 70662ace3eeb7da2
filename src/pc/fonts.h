// The adapter's built-in glyphs: code pages 866 and 850, 8x16 for text mode and
// 8x8 for graphics text. One byte per scan line, most significant bit leftmost.
#pragma once

namespace pc {
extern const unsigned char kFont8x16[256 * 16];
extern const unsigned char kFont8x8[256 * 8];
extern const unsigned char kFont850x16[256 * 16];
extern const unsigned char kFont850x8[256 * 8];
// Code page 850's glyphs of 16 or 8 rows, as the adapter loads them.
const unsigned char* Font850(int rows);
}  // namespace pc
