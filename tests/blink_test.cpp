// The text screen's timing and cursor as a monitor shows them: blink phases at
// the 70 Hz frame boundaries, the cursor's scan lines, palette values as RGB.
#include <gtest/gtest.h>

#include "hosts/common/blink.h"
#include "pc/vga_state.h"

namespace {

TEST(Blink, PhasesChangeAtTheFrameBoundaries) {
  // Frame n starts at the first millisecond ms with ms * 70 / 1000 >= n: the
  // cursor hides from frame 8 (ms 115), characters from frame 16 (ms 229).
  struct Case {
    uint64_t ms;
    bool chars_on, cursor_on;
  } cases[] = {
      {0, true, true},     {114, true, true},   {115, true, false}, {228, true, false},
      {229, false, true},  {342, false, true},  {343, false, false}, {458, true, true},
  };
  for (const Case& c : cases) {
    const pc::BlinkPhase p = pc::BlinkAt(c.ms);
    EXPECT_EQ(p.chars_on, c.chars_on) << c.ms;
    EXPECT_EQ(p.cursor_on, c.cursor_on) << c.ms;
  }
}

TEST(Blink, NextChangeIsTheFirstMillisecondOfTheNextPeriod) {
  struct Case {
    uint64_t ms;
    int frames;
    uint64_t next;
  } cases[] = {
      {0, 8, 115}, {114, 8, 115}, {115, 8, 229}, {0, 16, 229}, {228, 16, 229}, {229, 16, 458},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::NextBlinkChangeMs(c.ms, c.frames), c.next) << c.ms << "/" << c.frames;
    // The phase really changes there and not a millisecond before.
    const auto bit = [&](uint64_t ms) {
      const pc::BlinkPhase p = pc::BlinkAt(ms);
      return c.frames == 8 ? p.cursor_on : p.chars_on;
    };
    EXPECT_NE(bit(c.next), bit(c.next - 1)) << c.ms;
  }
}

TEST(Cursor, ShapeAndVisibility) {
  struct Case {
    uint8_t start, end;
    int col, row;
    bool visible;
    int first, last;
  } cases[] = {
      {6, 7, 0, 0, true, 13, 14},     // the usual underline, moved to the 16-line cell's bottom
      {0, 7, 79, 24, true, 7, 14},    // a full 8-line block, in the last cell
      {0, 15, 5, 5, true, 0, 15},     // a 16-line shape stays as it is
      {14, 31, 0, 0, true, 14, 15},   // cut at the cell's last line
      {0x26, 7, 0, 0, false, 0, 0},   // the off bit
      {8, 7, 0, 0, false, 0, 0},      // start below end
      {0x46, 7, 0, 0, false, 0, 0},   // high bits of the start count in the comparison
      {6, 7, 80, 0, false, 0, 0},     // off the screen
      {6, 7, 0, 25, false, 0, 0},
  };
  for (const Case& c : cases) {
    pc::TextState t;
    t.cursor_start = c.start;
    t.cursor_end = c.end;
    t.cursor_col = c.col;
    t.cursor_row = c.row;
    const pc::CursorShape s = pc::CursorOf(t);
    EXPECT_EQ(s.visible, c.visible) << int(c.start) << "-" << int(c.end);
    if (c.visible) {
      EXPECT_EQ(s.first_line, c.first) << int(c.start) << "-" << int(c.end);
      EXPECT_EQ(s.last_line, c.last) << int(c.start) << "-" << int(c.end);
    }
  }
}

TEST(Palette, EgaValuesAsRgb) {
  // Two bits a primary: the high one 2/3 of the level, the low one 1/3.
  struct Case {
    uint8_t value;
    uint32_t rgb;
  } cases[] = {
      {0, 0xFF000000}, {1, 0xFF0000AA}, {4, 0xFFAA0000}, {7, 0xFFAAAAAA},
      {20, 0xFFAA5500}, {56, 0xFF555555}, {57, 0xFF5555FF}, {63, 0xFFFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::EgaRgb(c.value), c.rgb) << int(c.value);
}

}  // namespace
