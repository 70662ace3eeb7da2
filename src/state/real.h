// The number type of the physics (metres, seconds, radians) and its rounding
// to whole numbers, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

namespace divebomb {

using Real = double;

// Nearest whole number, halves away from zero (0.5 -> 1, -0.5 -> -1), in the
// 32-bit range of the program's integer arithmetic.
inline int32_t RoundReal(Real x) { return int32_t(std::lround(x)); }

}  // namespace divebomb
