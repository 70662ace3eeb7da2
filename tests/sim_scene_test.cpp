// World to screen: 20 m a pixel, the target's ground point at (489, 459),
// halves rounded away from zero, 16-bit results.
#include <gtest/gtest.h>

#include "sim/scene.h"

namespace divebomb {
namespace {

struct MapCase {
  Real metres;
  int16_t pixel;
};

TEST(WorldToScreen, Columns) {
  const MapCase cases[] = {
      {0, 489},    {10, 488},  {-10, 490},  // 0.5 goes up, -0.5 goes down
      {30, 487},   {-30, 491}, {9.99, 489},
      {3000, 339}, {9780, 0},  {665160, 32767},  // 489 - 33258 kept in 16 bits
  };
  for (const auto& c : cases) EXPECT_EQ(WorldToScreenX(c.metres), c.pixel) << c.metres << " m";
}

TEST(WorldToScreen, Rows) {
  const MapCase cases[] = {{0, 459},    {200, 449}, {5000, 209}, {8000, 59},
                           {-10, 460},  {10, 458},  {100.96, 454}};
  for (const auto& c : cases) EXPECT_EQ(WorldToScreenY(c.metres), c.pixel) << c.metres << " m";
}

}  // namespace
}  // namespace divebomb
