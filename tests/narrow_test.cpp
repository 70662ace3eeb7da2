// Checked narrowing: values that fit pass unchanged (floating ones truncated),
// values that do not, NaN among them, are refused instead of wrapped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "pc/narrow.h"

namespace {

TEST(Narrow, IntegersPassAtTheBoundsAndAreRefusedJustBeyond) {
  EXPECT_EQ(pc::Narrow<int16_t>(32767), 32767);
  EXPECT_EQ(pc::Narrow<int16_t>(-32768), -32768);
  EXPECT_EQ(pc::Narrow<uint8_t>(255u), 255);
  EXPECT_THROW(pc::Narrow<int16_t>(32768), std::range_error);
  EXPECT_THROW(pc::Narrow<int16_t>(-32769), std::range_error);
  EXPECT_THROW(pc::Narrow<uint16_t>(-1), std::range_error);
  EXPECT_THROW(pc::Narrow<int32_t>(int64_t(1) << 40), std::range_error);
}

TEST(Narrow, FloatingValuesTruncateTowardsZeroAndMustFitAfterwards) {
  struct Case {
    double v;
    bool fits;
    int16_t want;
  };
  const Case cases[] = {
      {32767.9, true, 32767},   {-32768.9, true, -32768}, {-0.7, true, 0},
      {2.5, true, 2},           {32768.0, false, 0},      {-32769.0, false, 0},
      {1e300, false, 0},        {std::numeric_limits<double>::quiet_NaN(), false, 0},
      {-std::numeric_limits<double>::infinity(), false, 0},
  };
  for (const Case& c : cases) {
    if (c.fits)
      EXPECT_EQ(pc::Narrow<int16_t>(c.v), c.want) << c.v;
    else
      EXPECT_THROW(pc::Narrow<int16_t>(c.v), std::range_error) << c.v;
  }
  // Where the type cannot tell min - 1 from min, min itself still fits.
  EXPECT_EQ(pc::Narrow<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
  EXPECT_THROW(pc::Narrow<int64_t>(9223372036854775808.0), std::range_error);
}

}  // namespace
