// The web build's reduction of huge angles for sine and cosine: by a remainder
// of 2π in place of the C library's 1200 bits of 2/π (3 KB of packed program).
#pragma once

#include <cmath>

namespace pc {

// z >= 0, in radians: *r = z - n·π/2 with |*r| <= π/4, and n. Its error grows
// with z (about z·2.5e-16 radians): nothing for the lesson's angles, which
// come to it only above 1.6 million radians, where the library reduces exactly.
inline int ReduceHugeAngle(double z, double* r) {
  constexpr double kTwoPi = 6.283185307179586, kHalfPi = 1.5707963267948966;
  const double turn = std::fmod(z, kTwoPi);  // exact remainder of the double 2π
  int n = int(turn / kHalfPi);
  double rest = turn - n * kHalfPi;
  if (rest > kHalfPi / 2) {
    rest -= kHalfPi;
    ++n;
  }
  *r = rest;
  return n;
}

}  // namespace pc
