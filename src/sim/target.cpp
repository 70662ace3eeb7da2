// Erasing the target, row by row, pixel by pixel.
#include "sim/target.h"

#include "pc/colors.h"
#include "pc/graph.h"

namespace divebomb {

void EraseTarget(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const int c = pc::getpixel(x, y);
      if (c == pc::LIGHTGRAY || c == pc::DARKGRAY) pc::putpixel(x, y, pc::CYAN);
    }
}

}  // namespace divebomb
