// The scene's world coordinates (metres from the target, height above the
// ground) mapped to screen pixels at 20 m a pixel.
#pragma once

#include <cstdint>

#include "state/real.h"

namespace divebomb {

// Screen column of the horizontal distance x from the target (x grows to the
// left): 489 - R(0.05 x).
int16_t WorldToScreenX(Real x);
// Screen row of the height y: 459 - R(0.05 y).
int16_t WorldToScreenY(Real y);

}  // namespace divebomb
