// The EGA colour encoding of the palette registers: red, green and blue levels
// of 0 to 3 packed into a 6-bit value, the colour of a value, a register set by levels.
#pragma once

#include <cstdint>

namespace pc {

// The 6-bit value of the levels 0-3: bits 5-3 hold the low bit of red, green
// and blue, bits 2-0 their high bit.
uint8_t EgaValue(uint8_t red, uint8_t green, uint8_t blue);
// The standard EGA colour of a 6-bit value, as 0xFFRRGGBB: each primary 85
// times its level.
uint32_t EgaRgb(uint8_t value);
// Palette register `reg` gets the colour of the levels, through the video BIOS.
void SetPaletteReg(uint8_t reg, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace pc
