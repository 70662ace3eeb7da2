// Sine and cosine in steps of ten degrees, read from two tables of values
// rounded to five decimals: the rotation of the title's pinwheels.
#pragma once

#include <array>
#include <cstdint>

#include "state/real.h"

namespace divebomb {

// Entry k holds the sine (cosine) of 10·k degrees, k = 0 to 36.
extern const std::array<Real, 37> SinTable;
extern const std::array<Real, 37> CosTable;

// k in tens of degrees, −36 to 36; no range check. Negative k use the
// symmetries sin(−x) = −sin x (a zero stays +0) and cos(−x) = cos x.
Real SinDeg(int16_t k);
Real CosDeg(int16_t k);

}  // namespace divebomb
