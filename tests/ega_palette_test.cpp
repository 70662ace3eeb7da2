// The EGA palette encoding: levels to a 6-bit value and back to the colour a
// screen shows, and a register set by levels through the video BIOS.
#include <gtest/gtest.h>

#include <set>

#include "pc/ega_palette.h"
#include "pc/machine.h"
#include "test_support.h"

namespace {

TEST(EgaPalette, EveryLevelTripleHasItsOwnValueShowingThoseLevels) {
  std::set<int> values;
  for (uint8_t r = 0; r <= 3; ++r)
    for (uint8_t g = 0; g <= 3; ++g)
      for (uint8_t b = 0; b <= 3; ++b) {
        const uint8_t v = pc::EgaValue(r, g, b);
        ASSERT_LT(v, 64) << int(r) << int(g) << int(b);
        values.insert(v);
        // A level is a third of full brightness, 255 / 3 = 85.
        const uint32_t want = 0xFF000000u | uint32_t(85 * r) << 16 | uint32_t(85 * g) << 8 |
                              uint32_t(85 * b);
        EXPECT_EQ(pc::EgaRgb(v), want) << int(r) << int(g) << int(b);
      }
  EXPECT_EQ(values.size(), 64u);
}

TEST(EgaPalette, SetPaletteRegWritesTheEncodedValue) {
  testing_support::TestPc t;
  pc::SetPaletteReg(9, 3, 2, 0);  // red high and low, green high: 4 + 32 + 2
  EXPECT_EQ(t.m.vga.palette[9], 38);
  pc::SetPaletteReg(11, 3, 0, 0);
  EXPECT_EQ(t.m.vga.palette[11], 36);
}

}  // namespace
