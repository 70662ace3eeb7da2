// One palette register of the 16-colour mode set from red, green and blue
// levels of 0 to 3: the program's way of recolouring on the fly.
#pragma once

#include <cstdint>

namespace divebomb {

// The 6-bit EGA value of the levels: low bits 5-3, high bits 2-0 (r, g, b).
uint8_t PaletteValue(uint8_t red, uint8_t green, uint8_t blue);
void SetPaletteReg(uint8_t reg, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace divebomb
