// The C library's exact reduction of huge angles, replaced in the web build by
// ReduceHugeAngle: the library's sine and cosine call it above 1.6 million radians.
#include "hosts/web/huge_angle.h"

// x: the angle's magnitude in nx 24-bit parts, x[i]·2^(e0 - 24i); y: the
// remainder in 1 (prec 0, float), 2 (double) or 3 (prec 3) parts, the low ones
// none here; returns the quadrant count.
extern "C" int __rem_pio2_large(double* x, double* y, int e0, int nx, int prec) {
  double z = 0;
  for (int i = nx - 1; i >= 0; --i) z += std::ldexp(x[i], e0 - 24 * i);
  const int parts = prec == 0 ? 1 : prec == 3 ? 3 : 2;
  for (int i = 1; i < parts; ++i) y[i] = 0;
  return pc::ReduceHugeAngle(z, &y[0]) & 7;
}
