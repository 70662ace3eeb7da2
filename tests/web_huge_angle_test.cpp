// The web build's reduction of huge angles against the C library's exact one:
// sine and cosine from it agree within the error that grows with the angle.
#include "hosts/web/huge_angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(HugeAngle, SineAndCosineAgreeWithTheExactReduction) {
  for (double x : {1.7e6, 2.5e6 + 0.3, 12345678.9, 9.87654321e8, 3.0e10, 1.0e12}) {
    SCOPED_TRACE(x);
    double r = 0;
    const int n = pc::ReduceHugeAngle(x, &r);
    EXPECT_LE(std::fabs(r), 1.5707963267948966 / 2 + 1e-15);
    const double s = std::sin(r), c = std::cos(r);
    const double sine[4] = {s, c, -s, -c}, cosine[4] = {c, -s, -c, s};
    const double bound = 1e-15 + x * 5e-16;
    EXPECT_NEAR(sine[n & 3], std::sin(x), bound);
    EXPECT_NEAR(cosine[n & 3], std::cos(x), bound);
  }
}

}  // namespace
