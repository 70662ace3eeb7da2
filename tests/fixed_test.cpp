// Fixed decimals without printf: every value, count and sign as the C
// library's "%.*f" writes it, the exact ties and the far ends among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "pc/fixed.h"

namespace {

std::string Printf(double x, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

TEST(FixedOf, TiesRoundToEvenOnTheExactValue) {
  EXPECT_EQ(pc::FixedOf(0.5, 0), "0");
  EXPECT_EQ(pc::FixedOf(1.5, 0), "2");
  EXPECT_EQ(pc::FixedOf(2.5, 0), "2");
  EXPECT_EQ(pc::FixedOf(0.125, 2), "0.12");
  EXPECT_EQ(pc::FixedOf(0.375, 2), "0.38");
  // 2.675 lies below its decimal text, 0.15 above: neither is a tie.
  EXPECT_EQ(pc::FixedOf(2.675, 2), "2.67");
  EXPECT_EQ(pc::FixedOf(0.15, 1), "0.1");
  EXPECT_EQ(pc::FixedOf(9.96, 1), "10.0");
  EXPECT_EQ(pc::FixedOf(3294.9, 1), "3294.9");
}

TEST(FixedOf, SignsAndValuesThatAreNoNumbers) {
  EXPECT_EQ(pc::FixedOf(-0.04, 1), "-0.0");
  EXPECT_EQ(pc::FixedOf(-0.0, 2), "-0.00");
  EXPECT_EQ(pc::FixedOf(0.0, 3), "0.000");
  EXPECT_EQ(pc::FixedOf(-12.5, 1), "-12.5");
  EXPECT_EQ(pc::FixedOf(std::numeric_limits<double>::infinity(), 1), "inf");
  EXPECT_EQ(pc::FixedOf(-std::numeric_limits<double>::infinity(), 1), "-inf");
  EXPECT_EQ(pc::FixedOf(std::nan(""), 1), "nan");
  EXPECT_EQ(pc::FixedOf(1.0 / 3, -1), "0.333333");
}

TEST(FixedOf, WritesWhatPrintfWritesAcrossTheRange) {
  const double ends[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(), 1e22, 1e23, 0.1, 0.7, 1e-7};
  for (double x : ends)
    for (int d : {0, 1, 6, 20}) {
      EXPECT_EQ(pc::FixedOf(x, d), Printf(x, d)) << x << " " << d;
      EXPECT_EQ(pc::FixedOf(-x, d), Printf(-x, d)) << -x << " " << d;
    }
  std::mt19937_64 random(20260101);
  std::uniform_real_distribution<double> lesson(-20000.0, 20000.0);
  for (int i = 0; i < 20000; ++i) {
    const double x = lesson(random);
    const int d = int(random() % 5);
    ASSERT_EQ(pc::FixedOf(x, d), Printf(x, d)) << x << " " << d;
  }
  for (int i = 0; i < 5000; ++i) {
    // Any bit pattern but NaN's (whose sign and payload printf may show apart).
    double x = 0;
    const uint64_t bits = random();
    std::memcpy(&x, &bits, sizeof x);
    if (std::isnan(x)) continue;
    const int d = int(random() % 8);
    ASSERT_EQ(pc::FixedOf(x, d), Printf(x, d)) << bits << " " << d;
  }
  // Values of few decimals, where ties are nearest.
  for (int n = -2000; n <= 2000; ++n)
    for (int d = 0; d < 4; ++d) ASSERT_EQ(pc::FixedOf(n / 8.0, d), Printf(n / 8.0, d)) << n;
}

}  // namespace
