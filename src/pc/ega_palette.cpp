// The EGA palette encoding and its inverse; registers are set through the
// video BIOS as the program has always done.
#include "pc/ega_palette.h"

#include "pc/video_bios.h"

namespace pc {

uint8_t EgaValue(uint8_t red, uint8_t green, uint8_t blue) {
  return uint8_t(32 * (red % 2) + 16 * (green % 2) + 8 * (blue % 2) + 4 * (red / 2) +
                 2 * (green / 2) + (blue / 2));
}

uint32_t EgaRgb(uint8_t v) {
  // Bits: 5 red low, 4 green low, 3 blue low, 2 red high, 1 green high, 0 blue high.
  auto level = [](int hi, int lo) { return uint32_t(hi * 170 + lo * 85); };
  const uint32_t r = level((v >> 2) & 1, (v >> 5) & 1);
  const uint32_t g = level((v >> 1) & 1, (v >> 4) & 1);
  const uint32_t b = level(v & 1, (v >> 3) & 1);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void SetPaletteReg(uint8_t reg, uint8_t red, uint8_t green, uint8_t blue) {
  int10_setpalette(reg, EgaValue(red, green, blue));
}

}  // namespace pc
