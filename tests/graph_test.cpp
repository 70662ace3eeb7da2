// The graphics device: modes, filled shapes, lines, text and image blocks,
// checked through the pixels they leave on the emulated VGA screen.
#include "pc/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "pc/fonts.h"
#include "pc/machine.h"
#include "test_support.h"

namespace {

using testing_support::TestPc;

// Starts each test on a fresh machine in graphics mode. The drawing calls are free functions that
// work on the current machine, which the tests reach both as pc.m and as pc::machine().
class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override { pc::setgraphmode(pc::VGAHI); }

  static int Px(int x, int y) { return pc::getpixel(x, y); }

  // Reads the machine's pixels directly instead of through getpixel, row after row, so that pixel
  // (x, y) is at y * 640 + x.
  static std::vector<uint8_t> Screen() {
    std::vector<uint8_t> s(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) s[y * 640 + x] = uint8_t(pc::machine().Pixel(x, y));
    return s;
  }

  // Looks at the raw plane bytes, so a stray write shows up whatever getpixel would say about it.
  static bool AllPlanesZero() {
    for (const auto& p : pc::machine().vga.planes)
      if (std::any_of(p.begin(), p.end(), [](uint8_t b) { return b != 0; })) return false;
    return true;
  }

  static std::vector<uint8_t> Block(int w, int h, const std::function<int(int, int)>& color) {
    return testing_support::Block(w, h, color);
  }

  // Constructed before SetUp runs. The member does not get in the way of calls like pc::bar,
  // because a name in front of :: is looked up among namespaces and types alone.
  TestPc pc;
};

// ---- Modes ----

TEST(GraphModeTest, InitgraphOpensTheDisplayAndGraphresultResets) {
  // The mode tests make their own machine instead of using the fixture, which would already have
  // switched to graphics.
  TestPc pc;
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  EXPECT_EQ(pc::graphresult(), pc::grOk);
  EXPECT_TRUE(pc.m.display_open);
  EXPECT_TRUE(pc.m.graph.initialised);
  EXPECT_EQ(pc.m.mode, pc::VideoMode::Graphics);

  pc::closegraph();
  EXPECT_EQ(pc.m.mode, pc::VideoMode::Text);
  EXPECT_FALSE(pc.m.graph.initialised);
}

TEST(GraphModeTest, FailedInitgraphLeavesTextModeAndReportsOnce) {
  TestPc pc;
  // Has to come before initgraph, since it is the opening of the display that must fail.
  pc.host.set_no_display(true);
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  EXPECT_EQ(pc::graphresult(), pc::grNotDetected);
  EXPECT_EQ(pc::graphresult(), pc::grOk);  // read once, then reset
  EXPECT_FALSE(pc.m.display_open);
  EXPECT_FALSE(pc.m.graph.initialised);
  EXPECT_EQ(pc.m.mode, pc::VideoMode::Text);
  EXPECT_TRUE(pc.host.EventsOf("mode").empty());
}

TEST_F(GraphTest, SetgraphmodeRestoresTheDefaults) {
  // Colour, fill, position, text size, screen and palette are all moved off their defaults first;
  // a setting left alone would pass below even if setgraphmode did not reset it.
  pc::setcolor(3);
  pc::setfillstyle(pc::INTERLEAVE_FILL, 4);
  pc::moveto(100, 200);
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 3);
  pc::bar(0, 0, 639, 479);
  pc.m.vga.palette[1] = 40;

  pc::setgraphmode(pc::VGAHI);
  EXPECT_TRUE(AllPlanesZero());
  EXPECT_EQ(pc.m.vga.palette, pc::kDefaultPalette);
  EXPECT_EQ(pc::getcolor(), 15);
  EXPECT_EQ(pc::getx(), 0);
  EXPECT_EQ(pc::gety(), 0);
  EXPECT_EQ(pc::getmaxx(), 639);
  EXPECT_EQ(pc::getmaxy(), 479);

  // Row 1 would show gaps if the interleaved fill set above were still in force.
  pc::bar(0, 0, 7, 1);  // solid in 15
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Px(x, 1), 15) << x;

  // At the earlier text size of 3 the block would reach pixel 39, so the blank pixels at 24 show
  // that the size is back to 1.
  pc::outtextxy(16, 16, "\xDB");  // the full block: one 8x8 cell at the corner
  EXPECT_EQ(Px(16, 16), 15);
  EXPECT_EQ(Px(23, 23), 15);
  EXPECT_EQ(Px(24, 16), 0);
  EXPECT_EQ(Px(16, 24), 0);

  pc::lineto(3, 0);  // from (0, 0)
  EXPECT_EQ(Px(2, 0), 15);
}

TEST_F(GraphTest, RestorecrtmodeGoesBackToAClearTextScreen) {
  // Written while graphics mode is on: the return to text must give blank cells with attribute 7,
  // not bring this character back.
  pc.m.Char(5, 5) = 'X';
  pc::restorecrtmode();
  EXPECT_EQ(pc.m.mode, pc::VideoMode::Text);
  EXPECT_EQ(pc.m.Char(5, 5), ' ');
  EXPECT_EQ(pc.m.Attr(5, 5), 7);
}

// ---- Filled shapes ----

TEST_F(GraphTest, BarTakesCornersInEitherOrderWithoutOutline) {
  // The drawing colour differs from the fill colour, so an outline would show as 4. The loop looks
  // one pixel beyond the bar on each side, and both corners belong to it: 6 by 6 pixels.
  pc::setcolor(4);
  pc::setfillstyle(pc::SOLID_FILL, 2);
  pc::bar(10, 20, 5, 15);
  for (int y = 14; y <= 21; ++y)
    for (int x = 4; x <= 11; ++x) {
      const bool inside = x >= 5 && x <= 10 && y >= 15 && y <= 20;
      EXPECT_EQ(Px(x, y), inside ? 2 : 0) << x << "," << y;
    }
}

TEST_F(GraphTest, BarIsClippedToTheScreen) {
  pc::setfillstyle(pc::SOLID_FILL, 5);
  // Of this bar columns 0 to 2 and rows 0 to 3 remain, and of the next one the last 10 columns and
  // rows.
  pc::bar(-10, -10, 2, 3);
  pc::bar(630, 470, 5000, 5000);
  pc::bar(-100, 300, -1, 310);  // wholly off screen
  const auto s = Screen();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = (x <= 2 && y <= 3) || (x >= 630 && y >= 470);
      ASSERT_EQ(s[y * 640 + x], inside ? 5 : 0) << x << "," << y;
    }
}

TEST_F(GraphTest, InterleaveFillIsAnchoredToTheScreen) {
  // A ground of 7 tells pattern pixels painted in the background colour (0) from pixels not
  // touched at all.
  pc::setfillstyle(pc::SOLID_FILL, 7);
  pc::bar(0, 0, 639, 479);
  pc::setfillstyle(pc::INTERLEAVE_FILL, 10);
  pc::bar(3, 5, 20, 12);
  for (int y = 5; y <= 12; ++y)
    for (int x = 3; x <= 20; ++x) {
      // The bit is picked by the screen's x, not by the distance from the bar's edge. At (3, 5)
      // the row is 0x33 and bit 7 - 3 = 4 is set, giving 10; counted from the bar's left edge it
      // would be bit 7, which is clear.
      const uint8_t row = y % 2 ? 0x33 : 0xCC;
      const bool set = (row >> (7 - x % 8)) & 1;
      EXPECT_EQ(Px(x, y), set ? 10 : 0) << x << "," << y;
    }
  EXPECT_EQ(Px(2, 5), 7);
  EXPECT_EQ(Px(21, 5), 7);

  pc::setfillstyle(0, 9);  // empty: the background colour
  pc::bar(30, 30, 31, 31);
  EXPECT_EQ(Px(30, 30), 0);
  EXPECT_EQ(Px(31, 31), 0);
}

TEST_F(GraphTest, FillpolyFillsTheTriangleAndOutlinesItInTheCurrentColour) {
  pc::setcolor(4);
  pc::setfillstyle(pc::SOLID_FILL, 2);
  const pc::PointType tri[3] = {{100, 100}, {200, 100}, {150, 150}};
  pc::fillpoly(3, tri);

  for (const auto& p : tri) EXPECT_EQ(Px(p.x, p.y), 4);
  EXPECT_EQ(Px(150, 100), 4);  // on the top edge
  EXPECT_EQ(Px(125, 125), 4);  // on the left edge, a 45° line
  EXPECT_EQ(Px(175, 125), 4);
  EXPECT_EQ(Px(150, 120), 2);
  EXPECT_EQ(Px(150, 99), 0);
  EXPECT_EQ(Px(150, 151), 0);
  EXPECT_EQ(Px(124, 125), 0);
  EXPECT_EQ(Px(176, 125), 0);
  // Every row is one run without holes: outline, fill, outline.
  for (int y = 101; y < 150; ++y) {
    // Both slanted sides run at 45°, so they close in by one pixel a row: row 120 has its outline
    // at 120 and 180 and fill between them.
    const int left = 100 + (y - 100), right = 200 - (y - 100);
    EXPECT_EQ(Px(left, y), 4) << y;
    EXPECT_EQ(Px(right, y), 4) << y;
    for (int x = left + 1; x < right; ++x) ASSERT_EQ(Px(x, y), 2) << x << "," << y;
  }
}

TEST_F(GraphTest, FillpolyFillsExactlyThePixelCentresInside) {
  // Fill colour only where the pixel's centre lies inside or on the triangle;
  // every centre strictly inside painted (fill or outline).
  const pc::PointType tris[][3] = {
      {{10, 10}, {97, 31}, {40, 88}},     // clockwise on screen
      {{300, 20}, {230, 75}, {317, 61}},  // anticlockwise
      {{500, 400}, {501, 300}, {620, 479}},
      {{-40, 200}, {60, 150}, {20, 260}},  // partly off the left edge
  };
  for (const auto& t : tris) {
    // Clears the last triangle, but also resets colour and fill style, so both are set again after
    // it.
    pc::setgraphmode(pc::VGAHI);
    pc::setcolor(4);
    pc::setfillstyle(pc::SOLID_FILL, 2);
    pc::fillpoly(3, t);
    // Cross product of edge i with the vector to (x, y): its sign tells the side of the edge, and
    // 0 means on its line. For the first triangle (40, 40) gives 1980, 2736 and 1440, all
    // positive, so it lies inside.
    auto side = [&](int i, int x, int y) {
      const auto& a = t[i];
      const auto& b = t[(i + 1) % 3];
      return int64_t(b.x - a.x) * (y - a.y) - int64_t(b.y - a.y) * (x - a.x);
    };
    int filled = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const int64_t s0 = side(0, x, y), s1 = side(1, x, y), s2 = side(2, x, y);
        // The sign of an inside point depends on the direction in which the corners run, so both
        // all-positive and all-negative count.
        const bool on_or_in = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
        const bool strictly = (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
        const int c = Px(x, y);
        if (c == 2) {
          ++filled;
          ASSERT_TRUE(on_or_in) << x << "," << y;
        }
        // A centre strictly inside may carry the outline's colour, since the rounded outline can
        // fall there; it just must not stay blank.
        ASSERT_TRUE(!strictly || c != 0) << x << "," << y;
      }
    // Without this a triangle painted wholly in the outline colour would pass, as the check on
    // fill pixels would never run.
    EXPECT_GT(filled, 100);
  }
}

TEST_F(GraphTest, FillpolySurvivesDegenerateAndHugePolygons) {
  pc::setcolor(4);
  pc::setfillstyle(pc::SOLID_FILL, 2);
  // With a count of 0 the null pointer must not be read.
  pc::fillpoly(0, nullptr);
  const pc::PointType one[1] = {{5, 5}};
  pc::fillpoly(1, one);
  EXPECT_EQ(Px(5, 5), 4);
  // All three corners lie on row 50, so the outline covers the whole shape and the fill must not
  // spill into the rows beside it.
  const pc::PointType flat[3] = {{10, 50}, {20, 50}, {30, 50}};  // no area
  pc::fillpoly(3, flat);
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(Px(x, 50), 4) << x;
  EXPECT_EQ(Px(20, 49), 0);
  EXPECT_EQ(Px(20, 51), 0);

  // Far beyond the screen on every side: the fill covers the screen, the
  // outline falls outside.
  const pc::PointType huge[3] = {{-32768, -32768}, {32767, -32768}, {0, 32767}};
  // At the screen's rows the slanted sides are still some 16000 pixels away to the left and right,
  // so no outline pixel is visible.
  pc::fillpoly(3, huge);
  const auto s = Screen();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](uint8_t c) { return c == 2; }));
}

TEST_F(GraphTest, FillellipseReachesItsRadiiAndIsOutlined) {
  pc::setcolor(4);
  pc::setfillstyle(pc::SOLID_FILL, 2);
  pc::fillellipse(320, 240, 30, 10);
  EXPECT_EQ(Px(320, 240), 2);
  EXPECT_EQ(Px(350, 240), 4);
  EXPECT_EQ(Px(290, 240), 4);
  EXPECT_EQ(Px(320, 230), 4);
  EXPECT_EQ(Px(320, 250), 4);
  EXPECT_EQ(Px(351, 240), 0);
  EXPECT_EQ(Px(289, 240), 0);
  EXPECT_EQ(Px(320, 229), 0);
  EXPECT_EQ(Px(320, 251), 0);
  // Closed outline: every painted pixel next to an unpainted one is outline;
  // the shape is symmetric about both axes.
  for (int y = 225; y <= 255; ++y)
    for (int x = 285; x <= 355; ++x) {
      // The centre is (320, 240), so the mirror of x is 640 - x and that of y is 480 - y.
      const int c = Px(x, y);
      EXPECT_EQ(c, Px(640 - x, y)) << x << "," << y;
      EXPECT_EQ(c, Px(x, 480 - y)) << x << "," << y;
      if (c == 0) continue;
      // A pixel is on the edge if one of its four direct neighbours is blank; diagonal neighbours
      // do not count. Fill colour there would mean a gap in the outline.
      const bool edge = !Px(x - 1, y) || !Px(x + 1, y) || !Px(x, y - 1) || !Px(x, y + 1);
      EXPECT_TRUE(!edge || c == 4) << x << "," << y;
    }
}

TEST_F(GraphTest, FillellipseOfHugeRadiusFillsTheScreen) {
  pc::setcolor(4);
  pc::setfillstyle(pc::SOLID_FILL, 2);
  // The square of this radius is 10^10, beyond a 32-bit int, so arithmetic on squared radii needs
  // a wider type.
  pc::fillellipse(320, 240, 100000, 100000);
  const auto s = Screen();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](uint8_t c) { return c == 2; }));
  pc::fillellipse(-5000, 240, 10, 10);  // wholly off screen
  EXPECT_EQ(Px(0, 240), 2);
}

// ---- Lines and pixels ----

// The pixels of a line from its definition: along the longer axis one pixel a
// step, the other axis rounded with halves away from the start, walked from
// the end with the smaller coordinate on the longer axis.
std::set<std::pair<int64_t, int64_t>> ReferenceLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  std::set<std::pair<int64_t, int64_t>> out;
  // On a tie, as with 45° lines, x counts as the longer axis.
  const bool xm = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // Swapping the ends makes a line and its reverse give the same pixels, and leaves D at 0 or
  // above while d keeps its sign.
  if ((xm && x2 < x1) || (!xm && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int64_t D = xm ? x2 - x1 : y2 - y1;
  const int64_t d = xm ? y2 - y1 : x2 - x1;
  for (int64_t i = 0; i <= D; ++i) {
    int64_t q = 0;
    // A single point has D = 0; it keeps q = 0 and avoids the division by zero.
    if (D > 0) {
      // Adding D before dividing by 2 * D rounds to nearest. For (10, 10) to (20, 13) step 5 is
      // exactly 1.5 up the other axis: n = 30 + 10 = 40, and 40 / 20 = 2 gives (15, 12). The sign
      // is applied afterwards, so halves round away from the start for falling lines too.
      const int64_t n = 2 * i * std::llabs(d) + D;
      q = (n / (2 * D)) * (d < 0 ? -1 : 1);
    }
    const int64_t x = xm ? x1 + i : x1 + q, y = xm ? y1 + q : y1 + i;
    // Off-screen pixels are dropped after the rounding, so cutting a line never shifts what
    // remains of it.
    if (x >= 0 && x < 640 && y >= 0 && y < 480) out.insert({x, y});
  }
  return out;
}

// Any colour but 0 counts as painted, so this needs a cleared screen and a line colour other than
// 0.
std::set<std::pair<int64_t, int64_t>> PaintedPixels() {
  std::set<std::pair<int64_t, int64_t>> out;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (pc::machine().Pixel(x, y)) out.insert({x, y});
  return out;
}

TEST_F(GraphTest, LinesKeepTheirPixelsWhereTheyCrossTheEdges) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {
      {10, 10, 10, 10},      {10, 10, 20, 13},       {20, 13, 10, 10},    {5, 100, 8, 0},
      {-300, 100, 400, 350}, {400, 350, -300, 100},  {600, -50, 700, 90}, {-20, 500, 50, -70},
      {320, -7, 321, 500},   {-1000, 479, 2000, 480}, {639, 0, 0, 479},    {-1, -1, -1, 400},
      {0, 0, 639, 0},        {700, 10, 900, 300},
  };
  // The cases include a single point, lines given in both directions and lines wholly off screen.
  // A device that restarts its rounding at the point where a line enters the screen would differ
  // from the reference on slanted ones.
  for (const Case& c : cases) {
    pc::setgraphmode(pc::VGAHI);
    pc::setcolor(12);
    pc::line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(PaintedPixels(), ReferenceLine(c.x1, c.y1, c.x2, c.y2))
        << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
}

TEST_F(GraphTest, LinesFarOffScreenAreClippedNotWalked) {
  pc::setcolor(6);
  // The line is 4000000000 pixels long, more than a signed 32-bit int can hold, so even the
  // difference of its ends needs 64 bits.
  pc::line(-2000000000, 240, 2000000000, 240);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(Px(x, 240), 6) << x;
  EXPECT_EQ(Px(0, 239), 0);
  EXPECT_EQ(Px(0, 241), 0);

  pc::setgraphmode(pc::VGAHI);
  pc::setcolor(6);
  pc::line(-2000000000, -2000000000, 2000000000, 2000000000);
  std::set<std::pair<int64_t, int64_t>> diagonal;
  // The diagonal leaves through the bottom at (479, 479), well before the right edge.
  for (int i = 0; i < 480; ++i) diagonal.insert({i, i});
  EXPECT_EQ(PaintedPixels(), diagonal);

  // An exact anti-diagonal from far away: x + y = 479.
  pc::setgraphmode(pc::VGAHI);
  // The ends are chosen so that -2000000000 + 2000000479 and 2000000000 - 1999999521 are both 479.
  // The colour is the 15 that setgraphmode restored.
  pc::line(-2000000000, 2000000479, 2000000000, -1999999521);
  std::set<std::pair<int64_t, int64_t>> anti;
  for (int i = 0; i < 480; ++i) anti.insert({479 - i, i});
  EXPECT_EQ(PaintedPixels(), anti);

  // Lines that miss the screen draw nothing.
  pc::setgraphmode(pc::VGAHI);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // With x + y = -1 no point has both coordinates at 0 or above, so the line just misses the
  // corner pixel (0, 0).
  pc::line(-2147483647 - 1, 2147483647, 2147483647, -2147483647 - 1);  // x + y = -1
  pc::line(5000, -5000, 9000, 300);
  pc::line(-5, -5, -5, -5);
  pc::line(-2000000000, 100, -1000000000, 400);
  // Row 480 is the first one below the screen.
  pc::line(100, 480, 2000000000, 480);
  EXPECT_TRUE(AllPlanesZero());
}

TEST_F(GraphTest, LinetoDrawsFromTheCurrentPointAndMovesIt) {
  pc::moveto(10, 10);
  EXPECT_EQ(pc::getx(), 10);
  EXPECT_EQ(pc::gety(), 10);
  pc::setcolor(3);
  pc::lineto(14, 10);
  pc::setcolor(5);
  // This line starts on the last pixel of the one before and paints it over, so (14, 10) ends up
  // as 5 and the loop for colour 3 stops at 13. The current point keeps the unclipped -20.
  pc::lineto(14, -20);  // leaves the screen; the point follows
  EXPECT_EQ(pc::getx(), 14);
  EXPECT_EQ(pc::gety(), -20);
  for (int x = 10; x < 14; ++x) EXPECT_EQ(Px(x, 10), 3) << x;
  EXPECT_EQ(Px(14, 10), 5);
  EXPECT_EQ(Px(14, 0), 5);
  pc::lineto(20, -20);  // wholly off screen
  EXPECT_EQ(pc::getx(), 20);
}

TEST_F(GraphTest, PixelsOffScreenAreNotDrawnAndReadAsZero) {
  // Some of these would land on a real pixel of a neighbouring row if only the computed offset
  // were used, such as (640, 0) on (0, 1); the check of the planes after the loop would reveal
  // that.
  for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {-100000, 7}}) {
    pc::putpixel(x, y, 9);
    EXPECT_EQ(Px(x, y), 0);
  }
  EXPECT_TRUE(AllPlanesZero());
  pc::putpixel(639, 479, 9);
  EXPECT_EQ(Px(639, 479), 9);
  pc::putpixel(0, 0, 0x1A);  // only the colour's low four bits count
  EXPECT_EQ(Px(0, 0), 10);
}

// ---- Text ----

TEST_F(GraphTest, OuttextxyDrawsGlyphsScaledAndLeavesClearBitsAlone) {
  // On a ground of 1, a clear glyph bit painted as 0 would be noticed.
  pc::setfillstyle(pc::SOLID_FILL, 1);
  pc::bar(0, 0, 639, 479);
  pc::setcolor(14);
  struct Case {
    int size, x, y;
    unsigned char ch;
  } cases[] = {{1, 10, 20, 'A'}, {3, 100, 50, 0x80 /* А */}, {2, 300, 300, 0xEF /* я */}};
  for (const Case& c : cases) {
    const unsigned char* glyph = &pc::kFont8x8[c.ch * 8];
    // A blank glyph would leave nothing but ground to compare, and the test would prove nothing.
    ASSERT_TRUE(std::any_of(glyph, glyph + 8, [](unsigned char b) { return b != 0; }));
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, c.size);
    const char text[2] = {char(c.ch), 0};
    pc::outtextxy(c.x, c.y, text);
    // Runs one pixel beyond the cell on all sides, to catch a glyph drawn too large or out of
    // place.
    for (int py = -1; py <= 8 * c.size; ++py)
      for (int px = -1; px <= 8 * c.size; ++px) {
        // Maps a pixel back to its glyph bit: at size 3, py = 7 is glyph row 2. Division truncates
        // towards zero, so py = -1 would also give row 0 there; the tests for py and px at 0 or
        // above keep the margin out.
        const int r = py / c.size, col = px / c.size;
        const bool set = py >= 0 && px >= 0 && r < 8 && col < 8 && ((glyph[r] >> (7 - col)) & 1);
        ASSERT_EQ(Px(c.x + px, c.y + py), set ? 14 : 1)
            << "size " << c.size << " at " << px << "," << py;
      }
  }
}

TEST_F(GraphTest, OuttextxyAdvancesACellAndClipsPerPixel) {
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
  pc::outtextxy(0, 0, "\xDB\xDB");  // two full blocks, 16 pixels each
  EXPECT_EQ(Px(31, 15), 15);
  EXPECT_EQ(Px(32, 0), 0);
  EXPECT_EQ(Px(0, 16), 0);

  pc::setgraphmode(pc::VGAHI);
  // The mode call put the text size back to 1, so cells are 8 by 8. Four rows and columns of the
  // first block fit at the corner, and its second character starts beyond the right edge.
  pc::outtextxy(636, 476, "\xDB\xDB");
  pc::outtextxy(-4, -4, "\xDB");
  const auto s = Screen();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = (x >= 636 && y >= 476) || (x < 4 && y < 4);
      ASSERT_EQ(s[y * 640 + x], inside ? 15 : 0) << x << "," << y;
    }
}

// ---- Image blocks ----

TEST_F(GraphTest, BlockLayoutIsTwoPixelsAByteHighNibbleLeft) {
  pc::putpixel(10, 5, 1);
  pc::putpixel(11, 5, 2);
  pc::putpixel(12, 5, 3);
  pc::putpixel(10, 6, 15);
  pc::putpixel(13, 5, 6);  // right of the area: the padding nibble stays 0
  // Filled with 0xEE so that a byte getimage leaves unwritten, padding included, shows in the
  // comparison.
  std::vector<uint8_t> b(pc::imagesize(12, 6, 10, 5), 0xEE);
  ASSERT_EQ(b.size(), 8u);
  ASSERT_TRUE(pc::getimage(12, 6, 10, 5, b));
  // Width - 1 and height - 1 come first, each 16 bits with the low byte in front: 2 and 1 for the
  // 3 by 2 area. Row 5 holds 1, 2, 3 and a padding nibble, row 6 holds 15, 0, 0 and padding, so
  // each row takes 2 bytes.
  EXPECT_EQ(b, (std::vector<uint8_t>{2, 0, 1, 0, 0x12, 0x30, 0xF0, 0x00}));
  EXPECT_EQ(pc::imagesize(0, 0, 35, 37), 4u + 18 * 38);
  EXPECT_LE(pc::imagesize(0, 0, 35, 37), 1024u);
  EXPECT_EQ(pc::imagesize(0, 0, 639, 479), 4u + 320 * 480);
}

TEST_F(GraphTest, GetimageAndPutimageRoundTripAtEveryAlignment) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) pc::putpixel(x, y, (x * x * 3 + y * 5 + x * y) % 16);
  const auto before = Screen();
  // Kept to put the whole screen back after each case, which also sends a full-width block through
  // both calls.
  std::vector<uint8_t> whole(pc::imagesize(0, 0, 639, 479));
  ASSERT_TRUE(pc::getimage(0, 0, 639, 479, whole));

  struct Case {
    int x1, y1, x2, y2;  // the area saved
    int to_x, to_y;      // where it is put
  } cases[] = {
      {100, 100, 100, 100, 0, 0}, {5, 7, 7, 9, 13, 2},        {200, 50, 235, 87, 3, 300},
      {201, 51, 236, 88, 604, 10}, {300, 320, 336, 300, 7, 7}, {639, 479, 600, 440, 1, 1},
      {3, 0, 12, 0, 630, 479},     {0, 0, 638, 2, 1, 100},     {17, 9, 22, 9, 634, 0},
      {621, 3, 639, 9, 0, 50},
  };
  for (const Case& c : cases) {
    const int w = std::abs(c.x2 - c.x1) + 1, h = std::abs(c.y2 - c.y1) + 1;
    const int left = std::min(c.x1, c.x2), top = std::min(c.y1, c.y2);
    std::vector<uint8_t> block(pc::imagesize(c.x1, c.y1, c.x2, c.y2));
    ASSERT_TRUE(pc::getimage(c.x1, c.y1, c.x2, c.y2, block));
    // Reads the header's two little-endian words; the corners may come in either order, so w and h
    // are taken from absolute differences.
    EXPECT_EQ(block[0] | block[1] << 8, w - 1);
    EXPECT_EQ(block[2] | block[3] << 8, h - 1);
    pc::putimage(c.to_x, c.to_y, block, pc::COPY_PUT);
    const auto after = Screen();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.to_x && x < c.to_x + w && y >= c.to_y && y < c.to_y + h;
        // Inside the target, the pixel comes from the same offset within the saved area of the
        // original screen; elsewhere it must be unchanged.
        const int want = inside ? before[(top + y - c.to_y) * 640 + left + x - c.to_x] : before[y * 640 + x];
        ASSERT_EQ(after[y * 640 + x], want) << w << "x" << h << " to " << c.to_x << "," << c.to_y
                                            << ": " << x << "," << y;
      }
    pc::putimage(0, 0, whole, pc::COPY_PUT);
    ASSERT_EQ(Screen(), before);
  }
}

TEST_F(GraphTest, GetimageStoresOffScreenPixelsAsZeroAndRefusesSmallBlocks) {
  pc::setfillstyle(pc::SOLID_FILL, 9);
  pc::bar(0, 0, 639, 479);
  std::vector<uint8_t> block(pc::imagesize(620, 470, 655, 507));
  ASSERT_TRUE(pc::getimage(620, 470, 655, 507, block));
  auto at = [&](int x, int y) {
    // Rows of 36 pixels take 18 bytes after the 4-byte header, with the even column in the high
    // nibble.
    const uint8_t b = block[4 + y * 18 + x / 2];
    return x % 2 ? b & 15 : b >> 4;
  };
  // The area begins at (620, 470), so (19, 9) in the block is the screen's last pixel (639, 479);
  // one column or row further is off screen.
  EXPECT_EQ(at(19, 9), 9);
  EXPECT_EQ(at(20, 9), 0);
  EXPECT_EQ(at(19, 10), 0);

  // One byte too short: the call must fail before it writes anything, so the fill stays whole.
  std::vector<uint8_t> small(pc::imagesize(0, 0, 35, 37) - 1, 0xAB);
  EXPECT_FALSE(pc::getimage(0, 0, 35, 37, small));
  EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](uint8_t b) { return b == 0xAB; }));
}

TEST_F(GraphTest, PutimageDrawsWholeOrNotAtAllAndCutsTheBottom) {
  const auto block = Block(4, 3, [](int, int) { return 5; });
  struct Case {
    int x, y;
    int rows;  // rows drawn; 0 = nothing
  } cases[] = {{-1, 0, 0}, {0, -1, 0}, {636, 0, 3}, {637, 0, 0},
               {0, 478, 2}, {0, 479, 1}, {0, 480, 0}, {0, 0, 3}};
  // The block is 4 wide and 3 high. At x = 636 it ends on column 639 and is drawn, at 637 it is
  // not drawn at all; at y = 478 rows 478 and 479 are drawn and the third is cut.
  for (const Case& c : cases) {
    pc::setgraphmode(pc::VGAHI);
    pc::putimage(c.x, c.y, block, pc::COPY_PUT);
    const auto s = Screen();
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + c.rows;
        ASSERT_EQ(s[y * 640 + x], inside ? 5 : 0) << "at " << c.x << "," << c.y << ": " << x << "," << y;
      }
  }
}

TEST_F(GraphTest, PutimageRefusesBlocksShorterThanTheirHeader) {
  const auto block = Block(4, 4, [](int, int) { return 7; });
  // A 4 by 4 block has 4 + 4 * 2 = 12 bytes. The three calls pass 11 of them, then less than a
  // header, then none.
  pc::putimage(10, 10, std::span(block.data(), block.size() - 1), pc::COPY_PUT);
  pc::putimage(10, 10, std::span(block.data(), 3), pc::COPY_PUT);
  pc::putimage(10, 10, std::span(block.data(), 0), pc::COPY_PUT);
  EXPECT_TRUE(AllPlanesZero());
  const uint64_t gen = pc.m.generation;
  pc::putimage(10, 10, block, pc::COPY_PUT);
  EXPECT_EQ(Px(13, 13), 7);
  EXPECT_GT(pc.m.generation, gen);  // hosts see the change
}

TEST_F(GraphTest, PutimageOpsCombineColourNumbers) {
  // Screen row s holds colour s, block column c holds colour c: every pair.
  const auto block = Block(16, 16, [](int x, int) { return x; });
  struct Case {
    int op;
    int (*expect)(int s, int c);
  } cases[] = {
      {pc::COPY_PUT, [](int, int c) { return c; }},
      {pc::XOR_PUT, [](int s, int c) { return s ^ c; }},
      {pc::OR_PUT, [](int s, int c) { return s | c; }},
      {pc::AND_PUT, [](int s, int c) { return s & c; }},
      {pc::NOT_PUT, [](int, int c) { return ~c & 15; }},
  };
  for (const Case& k : cases) {
    // Painted again for each operation, as the previous one changed the screen's colours. The odd
    // left edge of 101 also keeps the block off byte boundaries.
    for (int s = 0; s < 16; ++s)
      for (int c = 0; c < 16; ++c) pc::putpixel(101 + c, 50 + s, s);
    pc::putimage(101, 50, block, k.op);
    for (int s = 0; s < 16; ++s)
      for (int c = 0; c < 16; ++c)
        ASSERT_EQ(Px(101 + c, 50 + s), k.expect(s, c)) << "op " << k.op << " s " << s << " c " << c;
  }
}

TEST_F(GraphTest, MaskedSpriteShowAndRestoreLeavesNoTrace) {
  // The sprite drawing of the bombing run: save, AND mask, XOR image, put back.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) pc::putpixel(x, y, (x + y) % 16);
  const auto before = Screen();
  auto covered = [](int x, int y) { return (x - 18) * (x - 18) + (y - 19) * (y - 19) < 150; };
  // The mask holds 0 where the sprite covers and 15 elsewhere, the image its colour and 0, so AND
  // clears the shape and XOR then sets it while the surroundings pass through both.
  const auto mask = Block(36, 38, [&](int x, int y) { return covered(x, y) ? 0 : 15; });
  const auto image = Block(36, 38, [&](int x, int y) { return covered(x, y) ? 12 : 0; });
  std::vector<uint8_t> saved(1024);
  ASSERT_TRUE(pc::getimage(7, 3, 7 + 35, 3 + 37, saved));
  // The order counts: after the mask the pixel at (25, 22) is 0, and 0 ^ 12 = 12. With the image
  // first, the mask would wipe it out again. The background had to be saved before either.
  pc::putimage(7, 3, mask, pc::AND_PUT);
  pc::putimage(7, 3, image, pc::XOR_PUT);
  EXPECT_EQ(Px(7 + 18, 3 + 19), 12);
  EXPECT_EQ(Px(7, 3), before[3 * 640 + 7]);
  pc::putimage(7, 3, saved, pc::COPY_PUT);
  EXPECT_EQ(Screen(), before);
}

}  // namespace
