// The target's destruction on a hit: its grey parts inside a rectangle of
// the screen turn into sky.
#pragma once

#include <cstdint>

namespace divebomb {

// Every pixel of colour 7 or 8 from (x1, y1) to (x2, y2), corners included,
// becomes colour 3 (the sky); nothing when x1 > x2 or y1 > y2.
void EraseTarget(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

}  // namespace divebomb
