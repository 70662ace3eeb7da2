// The window's picture painted by damage equals a full render after every kind
// of screen change, at 1x, 2x and a fitted size, and the rectangles it reports
// cover every pixel that changed.
#include "hosts/common/frame_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/common/render.h"
#include "pc/graph.h"
#include "pc/vga.h"
#include "test_support.h"

namespace {

using pc::BlinkPhase;
using pc::FrameRect;
using pc::Machine;

// A layout with red in the low byte and no alpha, unlike the renderer's own.
constexpr pc::PixelLayout kLayout{0, 8, 16, 0};

// A target of w x h pixels with a wider pitch, so rows that run over show.
struct Target {
  // The pixel buffer is sized from pitch, and members initialise in declaration order, so pitch
  // must stay declared before pixels. A width of 700 gives a pitch of 703, leaving three spare
  // values at the end of each row.
  Target(int w, int h) : w(w), h(h), pitch(w + 3), pixels(size_t(pitch) * h, 0xDEADBEEF) {}
  pc::PaintTarget paint() { return {pixels.data(), pitch, w, h}; }
  int w, h, pitch;
  std::vector<uint32_t> pixels;
};

// The full render in the layout, scaled nearest into the frame, black around.
std::vector<uint32_t> Expected(const Machine& m, BlinkPhase phase, const Target& t, FrameRect f) {
  // Text and graphics screens have their own source heights, so the vertical scale follows the
  // mode while the frame stays the same.
  const int sh = m.mode == pc::VideoMode::Text ? pc::kTextPixelH : pc::kScreenH;
  std::vector<uint32_t> src(size_t(pc::kScreenW) * sh);
  if (m.mode == pc::VideoMode::Text)
    pc::RenderText(m, phase, src.data());
  else
    pc::RenderGraphics(m, src.data());
  // Starts from the same fill as Target, so comparing whole buffers also catches a write into the
  // spare values past a row's end.
  std::vector<uint32_t> out(t.pixels.size(), 0xDEADBEEF);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      uint32_t rgb = 0;
      if (x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h) {
        // Samples at the centre of the target pixel, in whole numbers: with 640 source columns and
        // a frame 500 wide, offsets 0, 1 and 2 read columns 0, 1 and 3. The last offset still
        // falls below the source width, so no clamp is needed.
        const int sx = int(int64_t(2 * (x - f.x) + 1) * pc::kScreenW / (2 * f.w));
        const int sy = int(int64_t(2 * (y - f.y) + 1) * sh / (2 * f.h));
        rgb = src[size_t(sy) * pc::kScreenW + sx] & 0xFFFFFF;
      }
      out[size_t(y) * t.pitch + x] = pc::Pack(rgb, kLayout);
    }
  return out;
}

struct Step {
  const char* what;
  // A plain function pointer, so a step's lambda can capture nothing and must work through its
  // arguments or global calls.
  void (*change)(Machine& m, BlinkPhase& phase);
};

void Cell(Machine& m, int col, int row, uint8_t ch, uint8_t attr) {
  m.Char(col, row) = ch;
  m.Attr(col, row) = attr;
}

// The steps run in order on one machine, each building on what the earlier ones left. The glyph
// step needs the 'C' drawn by the first, the phase steps need the blinking cell, and the drawing
// steps need graphics mode. Moving one can leave it with nothing visible to change.
const Step kSteps[] = {
    {"text cells", [](Machine& m, BlinkPhase&) {
       // Attributes run from 0x1E to 0x3B, so the row covers backgrounds 1 to 3; the extra cell
       // sits in the bottom right corner.
       for (int i = 0; i < 30; ++i) Cell(m, 5 + i, 3, uint8_t('A' + i), uint8_t(0x1E + i));
       Cell(m, 79, 24, 0xDB, 0x4F);
     }},
    {"one character", [](Machine& m, BlinkPhase&) { Cell(m, 10, 3, 'z', 0x1E); }},
    {"a blinking cell", [](Machine& m, BlinkPhase&) { Cell(m, 6, 7, 0x10, 0xAE); }},
    {"blink phase off", [](Machine&, BlinkPhase& p) { p.chars_on = false; }},
    {"blink phase on", [](Machine&, BlinkPhase& p) { p.chars_on = true; }},
    {"cursor shown", [](Machine& m, BlinkPhase&) {
       m.text.cursor_start = 6;
       m.text.cursor_end = 7;
       m.text.cursor_col = 12;
       m.text.cursor_row = 3;
     }},
    {"cursor phase off", [](Machine&, BlinkPhase& p) { p.cursor_on = false; }},
    {"cursor phase on, moved", [](Machine& m, BlinkPhase& p) {
       p.cursor_on = true;
       m.text.cursor_col = 40;
       m.text.cursor_row = 20;
     }},
    {"cursor block shape", [](Machine& m, BlinkPhase&) { m.text.cursor_start = 0; m.text.cursor_end = 15; }},
    {"cursor off", [](Machine& m, BlinkPhase&) { m.text.cursor_start = 0x20; }},
    {"palette register of a foreground", [](Machine& m, BlinkPhase&) { m.vga.palette[14] = 0x24; }},
    {"palette register of a background", [](Machine& m, BlinkPhase&) { m.vga.palette[1] = 0x3F; }},
    {"a glyph", [](Machine& m, BlinkPhase&) {
       // No cell changes here, only the font's 16 bytes for 'C', so the painter has to notice the
       // font itself.
       for (int l = 0; l < 16; ++l) m.text.font[size_t('C') * 16 + l] = uint8_t(0x81 ^ l);
     }},
    {"graphics mode", [](Machine& m, BlinkPhase&) {
       m.SetGraphicsMode();
       for (int y = 0; y < pc::kScreenH; y += 7)
         for (int x = 0; x < pc::kScreenW; x += 3) m.SetPixel(x, y, (x / 3 + y) & 15);
     }},
    {"a few pixels", [](Machine& m, BlinkPhase&) {
       m.SetPixel(0, 0, 9);
       m.SetPixel(639, 479, 3);
       m.SetPixel(320, 240, 12);
     }},
    // Each way of writing the planes, so that every one marks its rows.
    {"a bar and a line", [](Machine&, BlinkPhase&) {
       // The fill style stays set: a later step repeats this bar without choosing it again, over
       // pixels that no step in between touches.
       pc::setfillstyle(pc::SOLID_FILL, 5);
       pc::bar(100, 50, 300, 90);
       pc::setcolor(14);
       pc::line(0, 479, 639, 300);
     }},
    {"an image put", [](Machine&, BlinkPhase&) {
       // Column 37 is not on a byte boundary, and the second image ends on the last row, 479.
       pc::putimage(37, 200, testing_support::Block(70, 9, [](int i, int j) { return (i + j) % 16; }),
                    pc::XOR_PUT);
       pc::putimage(600, 470, testing_support::Block(9, 10, [](int i, int) { return i % 16; }), pc::COPY_PUT);
     }},
    {"processor writes through the map mask", [](Machine&, BlinkPhase&) {
       const std::vector<uint8_t> bytes(200, 0xA5);
       pc::outportb(pc::kSeqIndexPort, pc::kSeqMapMask);
       // Mask 0x0A lets the bytes into planes 1 and 3 only.
       pc::outportb(pc::kSeqDataPort, 0x0A);
       // Starting 70 bytes into row 400, at 80 bytes a row, the 200 bytes run over four rows: 10,
       // 80, 80 and 30.
       pc::writevideo(uint32_t(400 * pc::kPlaneBytesPerRow + 70), bytes);
       // The mask outlasts the step, so all four planes are opened again.
       pc::outportb(pc::kSeqDataPort, 0x0F);
     }},
    {"the same pixels again", [](Machine&, BlinkPhase&) { pc::bar(100, 50, 300, 90); }},
    {"palette register in graphics", [](Machine& m, BlinkPhase&) { m.vga.palette[9] = 0x36; }},
    {"an unused palette register", [](Machine& m, BlinkPhase&) {
       // Puts colour 1 on every row first, so the register change that follows shows down the
       // whole height.
       for (int y = 0; y < pc::kScreenH; ++y)
         for (int x = 0; x < 8; ++x) m.SetPixel(x, y, 1);
       m.vga.palette[1] = 0x01;
     }},
    {"back to text", [](Machine& m, BlinkPhase&) {
       m.SetTextMode();
       Cell(m, 0, 0, 'Q', 0x70);
     }},
};

struct Geometry {
  const char* name;
  int w, h;
  FrameRect frame;
};

class FramePainterTest : public ::testing::TestWithParam<Geometry> {};

// One painter and one target live through all the steps, so any damage the painter misses stays
// behind as stale pixels and fails the comparison.
TEST_P(FramePainterTest, EqualsAFullRenderAfterEveryChange) {
  const Geometry g = GetParam();
  testing_support::TestPc pc;
  Machine& m = pc.m;
  pc::FramePainter painter(kLayout);
  Target t(g.w, g.h);
  BlinkPhase phase;
  painter.Paint(m, phase, t.paint(), g.frame);
  for (const Step& step : kSteps) {
    step.change(m, phase);
    const std::vector<uint32_t> before = t.pixels;
    const auto& rects = painter.Paint(m, phase, t.paint(), g.frame);
    const auto want = Expected(m, phase, t, g.frame);
    ASSERT_EQ(t.pixels, want) << "after " << step.what;
    // Every pixel that changed lies in a reported rectangle.
    for (int y = 0; y < t.h; ++y)
      for (int x = 0; x < t.w; ++x) {
        const size_t i = size_t(y) * t.pitch + x;
        // The check runs one way: a rectangle may cover unchanged pixels, but a changed pixel
        // outside them all fails.
        if (before[i] == t.pixels[i]) continue;
        bool covered = false;
        for (const auto& r : rects) covered |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        ASSERT_TRUE(covered) << step.what << ": pixel " << x << "," << y << " changed unreported";
      }
  }
}

// The small frame is 0.78 of the screen and skips some source columns; the 1000 wide one shows
// some once and others twice.
INSTANTIATE_TEST_SUITE_P(
    Frames, FramePainterTest,
    ::testing::Values(Geometry{"x1_with_border", 700, 500, FrameRect{30, 10, 640, 480}},
                      Geometry{"x2", 1280, 960, FrameRect{0, 0, 1280, 960}},
                      Geometry{"fitted_small", 500, 400, FrameRect{0, 12, 500, 375}},
                      Geometry{"fitted_between", 1000, 750, FrameRect{0, 0, 1000, 750}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePainter, UnchangedScreenReportsNothingAndResizePaintsAll) {
  testing_support::TestPc pc;
  pc::FramePainter painter(kLayout);
  Target t(1280, 960);
  painter.Paint(pc.m, {}, t.paint(), FrameRect{0, 0, 1280, 960});
  EXPECT_TRUE(painter.Paint(pc.m, {}, t.paint(), FrameRect{0, 0, 1280, 960}).empty());
  // A palette write of the value it had changes nothing.
  pc.m.vga.palette[3] = pc.m.vga.palette[3];
  // Touch alone must not make the painter report anything when the values are equal.
  pc.m.Touch();
  EXPECT_TRUE(painter.Paint(pc.m, {}, t.paint(), FrameRect{0, 0, 1280, 960}).empty());
  Target bigger(1600, 1200);
  // The new buffer holds nothing painted before, so one rectangle must span the whole window,
  // border included.
  const auto& all = painter.Paint(pc.m, {}, bigger.paint(), FrameRect{160, 120, 1280, 960});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].w, 1600);
  EXPECT_EQ(all[0].h, 1200);
}

// The frame would end at column 650 of a target 640 wide. A new painter would otherwise paint
// everything, so an empty result and an untouched first pixel show that it declined.
TEST(FramePainter, ATargetTheFrameDoesNotFitIsNotPainted) {
  testing_support::TestPc pc;
  pc::FramePainter painter(kLayout);
  Target t(640, 480);
  EXPECT_TRUE(painter.Paint(pc.m, {}, t.paint(), FrameRect{10, 0, 640, 480}).empty());
  EXPECT_EQ(t.pixels[0], 0xDEADBEEF);
}

}  // namespace
