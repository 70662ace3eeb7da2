// The title screen: sine and cosine lookup, pinwheel geometry and erasing, the
// turning and its wraps, the keys that end it, the background and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "pictures/pinwheels.h"
#include "pictures/title.h"
#include "pictures/trig_tables.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "pc/machine.h"
#include "test_support.h"

namespace divebomb {
namespace {

using testing_support::TestPc;

// A bound machine in graphics mode, as after start-up.
struct GraphicsPc : TestPc {
  explicit GraphicsPc(const std::string& keys = "") : TestPc(keys) {
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    EXPECT_EQ(pc::graphresult(), pc::grOk);
    pc::setgraphmode(pc::VGAHI);
  }
};

// Each frame is a 50 ms pause and one empty keyboard poll of 1 ms.
constexpr uint64_t kFrameMs = 51;

TEST(TrigTables, EntriesAreTheRoundedSinesAndCosines) {
  constexpr double kPi = 3.14159265358979323846;
  for (int k = 0; k <= 36; ++k) {
    const double rad = 10 * k * kPi / 180;
    EXPECT_NEAR(SinTable[k], std::round(std::sin(rad) * 1e5) / 1e5, 1e-12) << "k=" << k;
    EXPECT_NEAR(CosTable[k], std::round(std::cos(rad) * 1e5) / 1e5, 1e-12) << "k=" << k;
  }
  for (int k : {0, 18, 36}) EXPECT_FALSE(std::signbit(SinTable[k])) << k;
  for (int k : {9, 27}) EXPECT_FALSE(std::signbit(CosTable[k])) << k;
}

TEST(TrigTables, NegativeIndicesUseTheSymmetries) {
  struct Case {
    int16_t k;
    Real sin, cos;
  };
  const Case cases[] = {
      {-9, -1, 0},   {0, 0, 1},          {35, -0.17365, 0.98481}, {-1, -0.17365, 0.98481},
      {-18, 0, -1},  {-27, 1, 0},        {-36, 0, 1},             {-35, 0.17365, 0.98481},
      {-3, -0.5, 0.86603},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SinDeg(c.k), c.sin) << "k=" << c.k;
    EXPECT_EQ(CosDeg(c.k), c.cos) << "k=" << c.k;
    if (c.sin == 0) {
      EXPECT_FALSE(std::signbit(SinDeg(c.k))) << "negative zero at k=" << c.k;
    }
  }
}

TEST(Pinwheel, TrianglesAtTheirAngles) {
  struct Case {
    uint8_t index;
    int16_t angle;
    int triangle;
    PinwheelTriangle points;
  };
  const Case cases[] = {
      {1, 0, 1, {{{100, 230}, {85, 215}, {100, 170}}}},
      {1, 0, 3, {{{100, 230}, {115, 215}, {160, 230}}}},
      {1, 90, 3, {{{100, 230}, {85, 215}, {100, 170}}}},   // where triangle 1 lay at 0
      {1, 90, 1, {{{100, 230}, {85, 245}, {40, 230}}}},    // the top spike turned left
      {2, 15, 1, {{{300, 230}, {280, 216}, {288, 163}}}},  // drawn as at 10 degrees
      {2, 19, 1, {{{300, 230}, {280, 216}, {288, 163}}}},
      {3, -10, 1, {{{500, 230}, {488, 213}, {510, 171}}}}, // clockwise
      {3, -15, 1, {{{500, 230}, {488, 213}, {510, 171}}}}, // −15 div 10 is −1
  };
  GraphicsPc rig;
  for (const Case& c : cases) {
    ResetPinwheels();
    Pinwheels[c.index - 1].Angle = c.angle;
    DrawPinwheel(c.index, true);
    const PinwheelTriangle& got = Pinwheels[c.index - 1].Points[c.triangle - 1];
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(got[q].x, c.points[q].x) << "pinwheel " << int(c.index) << " at " << c.angle
                                         << ", triangle " << c.triangle << ", point " << q + 1;
      EXPECT_EQ(got[q].y, c.points[q].y) << "pinwheel " << int(c.index) << " at " << c.angle
                                         << ", triangle " << c.triangle << ", point " << q + 1;
    }
  }
}

TEST(Pinwheel, ShadesAlternateAndTheEraseCoversItsSquareOnly) {
  GraphicsPc rig;
  pc::setfillstyle(pc::SOLID_FILL, pc::LIGHTGRAY);
  pc::bar(0, 150, 639, 310);
  ResetPinwheels();
  for (uint8_t i = 1; i <= 3; ++i) DrawPinwheel(i, true);
  // Inside triangles 1 and 2 (the upper spike, left and right of its axis)
  // and 3 and 8 (the right and left spikes, above their axes) at angle 0.
  EXPECT_EQ(pc::getpixel(97, 200), pc::BLUE);
  EXPECT_EQ(pc::getpixel(103, 200), pc::LIGHTBLUE);
  EXPECT_EQ(pc::getpixel(130, 227), pc::BLUE);
  EXPECT_EQ(pc::getpixel(70, 227), pc::LIGHTBLUE);
  EXPECT_EQ(pc::getpixel(297, 200), pc::RED);
  EXPECT_EQ(pc::getpixel(303, 200), pc::LIGHTRED);
  EXPECT_EQ(pc::getpixel(497, 200), pc::GREEN);
  EXPECT_EQ(pc::getpixel(503, 200), pc::LIGHTGREEN);
  EXPECT_EQ(pc::getpixel(100, 165), pc::LIGHTGRAY);  // beyond the spike's tip

  struct Square {
    int x1, y1, x2, y2;
  };
  const Square squares[] = {{40, 170, 160, 290}, {232, 162, 368, 298}, {440, 170, 560, 290}};
  for (uint8_t i = 1; i <= 3; ++i) DrawPinwheel(i, false);
  for (const Square& s : squares) {
    for (int y = s.y1 - 1; y <= s.y2 + 1; ++y) {
      for (int x = s.x1 - 1; x <= s.x2 + 1; ++x) {
        const bool inside = x >= s.x1 && x <= s.x2 && y >= s.y1 && y <= s.y2;
        ASSERT_EQ(pc::getpixel(x, y), inside ? pc::BLACK : pc::LIGHTGRAY) << x << "," << y;
      }
    }
  }
}

TEST(Pinwheel, AnglesRunThroughOneTurnAndStartAgainAtZero) {
  struct Case {
    uint8_t index;
    int16_t step;
    int frames;  // to one whole turn
  };
  const Case cases[] = {{1, 10, 36}, {2, 15, 24}, {3, -10, 36}};
  for (const Case& c : cases) {
    ResetPinwheels();
    Pinwheel& p = Pinwheels[c.index - 1];
    ASSERT_EQ(p.Angle, 0);
    ASSERT_EQ(p.Step, c.step);
    for (int n = 1; n < c.frames; ++n) {
      AdvancePinwheel(p);
      ASSERT_EQ(p.Angle, c.step * n) << "pinwheel " << int(c.index) << " after " << n;
    }
    AdvancePinwheel(p);  // 350 + 10, 345 + 15 and −350 − 10 all give 0
    EXPECT_EQ(p.Angle, 0) << "pinwheel " << int(c.index);
    AdvancePinwheel(p);
    EXPECT_EQ(p.Angle, c.step) << "pinwheel " << int(c.index);
  }
}

// The angle after n frames when every angle reaching ±360 restarts at 0.
int16_t AngleAfter(int16_t step, uint64_t n) {
  Pinwheel p;
  p.Step = step;
  for (uint64_t i = 0; i < n; ++i) AdvancePinwheel(p);
  return p.Angle;
}

TEST(SpinPinwheels, TurnsEveryFrameFromTheTemplateUntilSpace) {
  GraphicsPc rig("wait:3000 shot:leaving Space");
  SpinPinwheels();
  const uint64_t frames = rig.host.now() / kFrameMs;
  ASSERT_GT(frames, 40u);  // past the wrap of pinwheels 1 and 3
  ASSERT_EQ(rig.host.now() % kFrameMs, 0u);
  const int16_t steps[] = {10, 15, -10};
  for (int i = 0; i < 3; ++i) {
    Pinwheel& p = Pinwheels[i];
    ASSERT_EQ(p.Angle, AngleAfter(steps[i], frames)) << "pinwheel " << i + 1;
    // Points hold the last frame, and equal a fresh computation at its angle:
    // nothing has drifted over the turns.
    const PinwheelShape last = p.Points;
    p.Angle = AngleAfter(steps[i], frames - 1);
    DrawPinwheel(uint8_t(i + 1), true);
    EXPECT_EQ(std::memcmp(&last, &p.Points, sizeof last), 0) << "pinwheel " << i + 1;
  }
  // The key is looked at after the erase: the screen is left black.
  const pc::Shot& shot = *rig.host.shot("leaving");
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(shot.Index(x, y), 0) << x << "," << y;
  }
}

TEST(SpinPinwheels, OnlySpaceEndsItAndEachShowingStartsAtZero) {
  // A letter, an extended key, Enter and Esc are dropped; Space ends the first
  // run and the second Space the second run before any frame.
  GraphicsPc rig("char:97 wait:200 Up wait:200 Enter Esc F1 wait:200 Space Space");
  SpinPinwheels();
  const uint64_t frames = rig.host.now() / kFrameMs;
  EXPECT_GE(frames, 10u);
  EXPECT_EQ(Pinwheels[1].Angle, AngleAfter(15, frames));
  SpinPinwheels();
  for (const Pinwheel& p : Pinwheels) EXPECT_EQ(p.Angle, 0);
  EXPECT_FALSE(pc::keypressed());  // every key of the script was taken
}

// The bounding box of the pixels of one colour within a band of rows.
struct Box {
  int x1 = 640, y1 = 480, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};
Box BoxOf(const pc::Shot& s, int color, int row_from, int row_to) {
  Box b;
  for (int y = row_from; y <= row_to; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (s.Index(x, y) != color) continue;
      b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
      b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
    }
  }
  return b;
}

class TitleScreen : public ::testing::Test {
 protected:
  TitleScreen() : rig("wait:500 shot:title Space") { ShowTitle(); }
  const pc::Shot& title() const { return *rig.host.shot("title"); }
  GraphicsPc rig;
};

TEST_F(TitleScreen, ReturnsInTextModeAfterGraphics) {
  EXPECT_EQ(rig.m.mode, pc::VideoMode::Text);
  EXPECT_EQ(title().mode, pc::VideoMode::Graphics);
  const auto modes = rig.host.EventsOf("mode");
  ASSERT_GE(modes.size(), 2u);
  EXPECT_EQ(modes[modes.size() - 2].mode, "graphics");
  EXPECT_EQ(modes.back().mode, "text");
}

TEST_F(TitleScreen, BackgroundPatternRows) {
  const pc::Shot& s = title();
  // Row 301 belongs to layer 1 alone: its first pixels from column 0 and its
  // vertical lines, all in colour 2.
  for (int x = 0; x < 640; ++x) {
    const int c = s.Index(x, 301);
    EXPECT_TRUE(c == 0 || c == 2) << x;
  }
  EXPECT_EQ(s.Index(0, 301), 2);
  EXPECT_EQ(s.Index(13, 301), 2);
  EXPECT_EQ(s.Index(14, 301), 0);
  EXPECT_EQ(s.Index(139, 301), 2);
  // Layer 50's first tooth enters the screen at (0, 362), in colour 6.
  EXPECT_EQ(s.Index(0, 362), 6);
  // The lowest row is the last pixel of layer 50's four visible teeth.
  std::set<int> lowest;
  for (int x = 0; x < 640; ++x) {
    if (s.Index(x, 448) != 0) {
      lowest.insert(x);
      EXPECT_EQ(s.Index(x, 448), 6) << x;
    }
  }
  EXPECT_EQ(lowest, (std::set<int>{90, 230, 370, 510}));
  for (int x : {90, 230, 370, 510}) {
    EXPECT_EQ(s.Index(x, 447), 6) << "layer 50's line at " << x;
  }
  for (int y = 449; y <= 470; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(s.Index(x, y), 0) << x << "," << y;
  }
}

TEST_F(TitleScreen, AbovePatternOnlyTheTitleLines) {
  const pc::Shot& s = title();
  const Box yellow = BoxOf(s, 14, 0, 300);
  const Box blue = BoxOf(s, 9, 0, 300);
  for (int y = 0; y <= 300; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int c = s.Index(x, y);
      if (c == 0) continue;
      ASSERT_TRUE(c == 14 || c == 9) << "colour " << c << " at " << x << "," << y;
    }
  }
  // "ВЕЛУНТА" from (0, 20) in 24 x 24 cells: 7 cells.
  ASSERT_FALSE(yellow.empty());
  EXPECT_GE(yellow.y1, 20);
  EXPECT_LE(yellow.y2, 43);
  EXPECT_LT(yellow.x1, 24);
  EXPECT_GT(yellow.x2, 6 * 24);
  EXPECT_LE(yellow.x2, 7 * 24 - 1);
  // "      КОРСАНИ" from (0, 70): six blank cells, then 7 letters.
  ASSERT_FALSE(blue.empty());
  EXPECT_GE(blue.y1, 70);
  EXPECT_LE(blue.y2, 93);
  EXPECT_GE(blue.x1, 6 * 24);
  EXPECT_LT(blue.x1, 7 * 24);
  EXPECT_GT(blue.x2, 12 * 24);
  EXPECT_LE(blue.x2, 13 * 24 - 1);
}

TEST_F(TitleScreen, PromptOnTheBottomRows) {
  const pc::Shot& s = title();
  for (int y = 449; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int c = s.Index(x, y);
      ASSERT_TRUE(c == 0 || c == 15) << "colour " << c << " at " << x << "," << y;
    }
  }
  // From (50, 471) in 8 x 8 cells: 19 blanks, then 35 characters.
  const Box white = BoxOf(s, 15, 449, 479);
  ASSERT_FALSE(white.empty());
  EXPECT_GE(white.y1, 471);
  EXPECT_LE(white.y2, 478);
  EXPECT_GE(white.x1, 50 + 19 * 8);
  EXPECT_LT(white.x1, 50 + 20 * 8);
  EXPECT_GT(white.x2, 50 + 53 * 8);
  EXPECT_LE(white.x2, 50 + 54 * 8 - 1);
}

TEST(TitleInProgram, ShownAtStartAndFromMenuEntryOne) {
  auto run = testing_support::RunProgramWith(
      "wait:300 shot:start Space shot:menu Enter wait:300 shot:again Space shot:back Esc");
  EXPECT_EQ(run.code, 0);
  for (const char* name : {"start", "again"}) {
    const pc::Shot& s = run.shot(name);
    ASSERT_EQ(s.mode, pc::VideoMode::Graphics) << name;
    EXPECT_EQ(s.Index(0, 362), 6) << name;
    EXPECT_EQ(s.Index(0, 301), 2) << name;
  }
  EXPECT_EQ(run.shot("menu").mode, pc::VideoMode::Text);
  EXPECT_EQ(run.shot("back").mode, pc::VideoMode::Text);
  EXPECT_EQ(run.shot("back").text, run.shot("menu").text);
}

}  // namespace
}  // namespace divebomb
