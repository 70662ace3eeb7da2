// Palette registers through the video BIOS.
#include "pictures/palette.h"

#include "pc/video_bios.h"

namespace divebomb {

uint8_t PaletteValue(uint8_t red, uint8_t green, uint8_t blue) {
  // Each level splits into a low bit (% 2) and a high bit (/ 2): levels 3, 3, 0 give 32 + 16 + 4 +
  // 2 = 54.
  return uint8_t(32 * (red % 2) + 16 * (green % 2) + 8 * (blue % 2) + 4 * (red / 2) +
                 2 * (green / 2) + (blue / 2));
}

void SetPaletteReg(uint8_t reg, uint8_t red, uint8_t green, uint8_t blue) {
  pc::int10_setpalette(reg, PaletteValue(red, green, blue));
}

}  // namespace divebomb
