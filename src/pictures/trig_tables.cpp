// The sine and cosine tables and their lookup for negative angles.
#include "pictures/trig_tables.h"

namespace divebomb {

// Both ends of the turn are stored, so index 36 repeats index 0 and a full 360 degrees needs no
// wrapping.
const std::array<Real, 37> SinTable = {
    0,        0.17365,  0.34202,  0.5,      0.64279,  0.76604,  0.86603,  0.93969,
    0.98481,  1,        0.98481,  0.93969,  0.86603,  0.76604,  0.64279,  0.5,
    0.34202,  0.17365,  0,        -0.17365, -0.34202, -0.5,     -0.64279, -0.76604,
    -0.86603, -0.93969, -0.98481, -1,       -0.98481, -0.93969, -0.86603, -0.76604,
    -0.64279, -0.5,     -0.34202, -0.17365, 0};

// The sine table moved on by nine entries: CosTable[3] and SinTable[12] are both 0.86603.
const std::array<Real, 37> CosTable = {
    1,        0.98481,  0.93969,  0.86603,  0.76604,  0.64279,  0.5,      0.34202,
    0.17365,  0,        -0.17365, -0.34202, -0.5,     -0.64279, -0.76604, -0.86603,
    -0.93969, -0.98481, -1,       -0.98481, -0.93969, -0.86603, -0.76604, -0.64279,
    -0.5,     -0.34202, -0.17365, 0,        0.17365,  0.34202,  0.5,      0.64279,
    0.76604,  0.86603,  0.93969,  0.98481,  1};

Real SinDeg(int16_t k) {
  if (k >= 0) return SinTable[k];
  // For k = -3 this reads entry 3, 0.5, and the result is -0.5.
  const Real v = SinTable[-k];
  return v == 0 ? Real(0) : -v;
}

// The sign is kept: k = -12 reads entry 12 and gives -0.5.
Real CosDeg(int16_t k) { return k >= 0 ? CosTable[k] : CosTable[-k]; }

}  // namespace divebomb
