// The PCX picture display: a 16-colour, 4-plane, run-length coded ZSoft picture
// decoded straight into the VGA planes through the Map Mask, with its palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace divebomb {

constexpr size_t kPcxHeaderSize = 128;
constexpr size_t kReadBufferSize = 16384;
// One plane line of the screen: what a picture line can show of itself.
constexpr size_t kLineBufferSize = 80;

// The header of the last picture read; SetPcxPalette takes its colour map.
extern std::array<uint8_t, kPcxHeaderSize> PcxHeader;
// The current block of the picture's data.
extern std::array<uint8_t, kReadBufferSize> ReadBuffer;
// The shown part of the plane line being decoded.
extern std::array<uint8_t, kLineBufferSize> LineBuffer;

// Where a picture's bytes come from, in file order: copies up to n bytes to
// dest and gives how many it copied, 0 at the end.
using PcxSource = std::function<size_t(uint8_t* dest, size_t n)>;

// Shows the picture file from the top-left corner of the 640x480 graphics
// screen and sets palette registers 0-15 from its colour map. A missing file,
// or one shorter than its header, leaves screen and palette as they are.
// Rows past the screen's 480 and bytes of a plane line past its 80 are cut
// off; decoding stops at the end of the data. Afterwards the Map Mask is 15.
void ShowPcx(std::string_view file_name);
// The same for a picture read from any source: the header, then the data in
// blocks of 16384 bytes.
void ShowPcxFrom(const PcxSource& source);
// The same for a picture held whole in memory.
void ShowPcxBytes(std::span<const uint8_t> file);

// Palette registers 0-15 from the colour map of PcxHeader, the top two bits of
// each red, green and blue byte giving its level.
void SetPcxPalette();

}  // namespace divebomb
