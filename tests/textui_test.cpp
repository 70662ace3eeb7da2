// Frames, framed windows with shadows, fills and the alpha glyph.
#include <gtest/gtest.h>

#include <cstring>

#include "pc/console.h"
#include "pc/fonts.h"
#include "pc/graph.h"
#include "test_support.h"
#include "textui/alpha_glyph.h"
#include "textui/cursor.h"
#include "textui/text_window.h"

using namespace divebomb;
using testing_support::TestPc;

namespace {

// The visible screen as 4000 bytes, to compare before and after.
std::vector<uint8_t> Screen(pc::Machine& m) {
  // Each of the 80 x 25 cells takes two bytes, the character and then its attribute, so a
  // comparison of these 4000 bytes catches a changed colour as well as a changed character.
  return {m.text.vram.begin(), m.text.vram.begin() + 4000};
}

TEST(DrawFrame, FramesTheWholeScreenWithoutScrolling) {
  TestPc t;
  // The cursor is parked away from the frame, so the last two checks can tell a restored position
  // from one left where drawing ended.
  pc::gotoxy(40, 12);
  DrawFrame(1, 1, 80, 25, 0);
  EXPECT_EQ(t.m.Char(0, 0), 201);
  EXPECT_EQ(t.m.Char(79, 0), 187);
  EXPECT_EQ(t.m.Char(0, 24), 200);
  // The last cell of the screen is the delicate one: ordinary console output there moves the
  // cursor past the end and scrolls, which would push the top border off row 0. DrawFrame takes
  // corners counted from 1 and Char counts from 0, so (80, 25) is read as (79, 24).
  EXPECT_EQ(t.m.Char(79, 24), 188);
  EXPECT_EQ(t.m.Char(40, 0), 205);
  EXPECT_EQ(t.m.Char(40, 24), 205);
  for (int row = 1; row < 24; ++row) {
    EXPECT_EQ(t.m.Char(0, row), 186);
    EXPECT_EQ(t.m.Char(79, row), 186);
    EXPECT_EQ(t.m.Char(1, row), ' ');
  }
  EXPECT_EQ(pc::wherex(), 40);
  EXPECT_EQ(pc::wherey(), 12);
}

TEST(DrawFrame, NarrowFramesAndStyles) {
  TestPc t;
  DrawFrame(3, 3, 4, 6, 1);  // no horizontal line characters
  EXPECT_EQ(t.m.Char(2, 2), 218);
  EXPECT_EQ(t.m.Char(3, 2), 191);
  EXPECT_EQ(t.m.Char(2, 4), 179);
  EXPECT_EQ(t.m.Char(3, 5), 217);
  // The cell right of the corner stays blank: with x2 = x1 + 1 the count of horizontal characters
  // is zero, and none may spill over.
  EXPECT_EQ(t.m.Char(4, 2), ' ');
  DrawFrame(10, 3, 14, 4, 0);  // no side rows
  EXPECT_EQ(t.m.Char(9, 2), 201);
  EXPECT_EQ(t.m.Char(11, 2), 205);
  EXPECT_EQ(t.m.Char(9, 3), 200);
  EXPECT_EQ(t.m.Char(13, 3), 188);
}

TEST(DrawFrame, BottomRightCornerKeepsItsCellsAttribute) {
  TestPc t;
  // A colour unlike the current 0x1F is planted in the corner cell (10, 10), so the last check
  // shows that only the character is replaced there.
  t.m.Attr(9, 9) = 0x4C;
  pc::settextattr(0x1F);
  DrawFrame(5, 5, 10, 10, 0);
  EXPECT_EQ(t.m.Attr(4, 4), 0x1F);
  EXPECT_EQ(t.m.Char(9, 9), 188);
  EXPECT_EQ(t.m.Attr(9, 9), 0x4C);
}

TEST(DrawFrame, RefusesImpossibleRectangles) {
  struct Case {
    // Corners at 0, beyond column 80 or row 25, equal or reversed are each refused with nothing
    // drawn and the cursor unmoved.
    int16_t x1, y1, x2, y2;
  } cases[] = {{0, 1, 10, 10}, {5, 1, 5, 10}, {1, 0, 10, 10}, {1, 5, 10, 5},
               {1, 1, 81, 10}, {1, 1, 10, 26}, {9, 1, 4, 10}};
  for (const auto& c : cases) {
    TestPc t;
    pc::gotoxy(7, 7);
    const auto before = Screen(t.m);
    DrawFrame(c.x1, c.y1, c.x2, c.y2, 0);
    EXPECT_EQ(Screen(t.m), before) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(pc::wherex(), 7);
    EXPECT_EQ(pc::wherey(), 7);
  }
}

TEST(OpenWindow, MenuWindowWithItsShadow) {
  TestPc t;
  // Mark the screen so that untouched cells can be told apart.
  for (int i = 0; i < 4000; i += 2) {
    t.m.text.vram[i] = 'x';
    t.m.text.vram[i + 1] = 0x07;
  }
  pc::settextattr(0x4E);
  OpenWindow(5, 5, 29, 14, 5);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      const uint8_t ch = t.m.Char(col - 1, row - 1), attr = t.m.Attr(col - 1, row - 1);
      const bool inside = col >= 5 && col <= 29 && row >= 5 && row <= 14;
      // The shadow is the window moved two columns right and one row down, less what the window
      // covers: 5-29 by 5-14 becomes 7-31 by 6-15.
      const bool shadow = (col >= 30 && col <= 31 && row >= 6 && row <= 15) ||
                          (row == 15 && col >= 7 && col <= 29);
      SCOPED_TRACE(testing::Message() << "col " << col << " row " << row);
      if (inside) {
        // The colour argument 5 ends up as the background under foreground 15: 5 * 16 + 15 = 0x5F.
        EXPECT_EQ(attr, 0x5F);
        const bool border = col == 5 || col == 29 || row == 5 || row == 14;
        if (!border) {
          EXPECT_EQ(ch, ' ');
        }
      } else if (shadow) {
        EXPECT_EQ(ch, 176);
        EXPECT_EQ(attr, 0x70);
      } else {
        EXPECT_EQ(ch, 'x');
        EXPECT_EQ(attr, 0x07);
      }
    }
  EXPECT_EQ(t.m.Char(4, 4), 201);
  EXPECT_EQ(t.m.Char(28, 13), 188);
  // The console is the whole screen again, in the attribute it had, with the
  // cursor on and at the shadow's end.
  EXPECT_EQ(t.m.console.win_left, 1);
  EXPECT_EQ(t.m.console.win_bottom, 25);
  EXPECT_EQ(pc::textattr(), 0x4E);
  EXPECT_EQ(t.m.text.cursor_start, 6);
  EXPECT_EQ(pc::wherex(), 30);
  EXPECT_EQ(pc::wherey(), 15);
}

TEST(FillWindow, ChangesExactlyTheWindowsCells) {
  TestPc t;
  pc::window(3, 4, 6, 5);
  // Cursor positions count from the window's corner, so this is screen cell (4, 5).
  pc::gotoxy(2, 2);
  pc::settextattr(0x12);
  FillWindow(177, 0x34);
  int changed = 0;
  for (int i = 0; i < 2000; ++i)
    if (t.m.text.vram[i * 2] == 177) {
      ++changed;
      EXPECT_EQ(t.m.text.vram[i * 2 + 1], 0x34);
      const int col = i % 80 + 1, row = i / 80 + 1;
      EXPECT_TRUE(col >= 3 && col <= 6 && row >= 4 && row <= 5) << col << "," << row;
    }
  // The loop catches cells filled outside the window; the count catches cells missed inside it: 4
  // columns by 2 rows.
  EXPECT_EQ(changed, 8);
  EXPECT_EQ(pc::wherex(), 2);
  EXPECT_EQ(pc::wherey(), 2);
  EXPECT_EQ(pc::textattr(), 0x12);
}

TEST(Cursor, HideShowAndWriteWithoutAdvance) {
  TestPc t;
  HideCursor();
  // Bit 5 of the cursor's start line switches the cursor off on a VGA.
  EXPECT_TRUE(t.m.text.cursor_start & 0x20);
  ShowCursor();
  EXPECT_EQ(t.m.text.cursor_start, 6);
  EXPECT_EQ(t.m.text.cursor_end, 7);
  pc::gotoxy(10, 3);
  t.m.Attr(9, 2) = 0x5A;
  PutCharNoAdvance(0, 'Q');
  EXPECT_EQ(t.m.Char(9, 2), 'Q');
  EXPECT_EQ(t.m.Attr(9, 2), 0x5A);
  EXPECT_EQ(pc::wherex(), 10);
}

TEST(AlphaGlyph, LoadedUntilTheNextModeSet) {
  TestPc t;
  LoadAlphaGlyph();
  EXPECT_EQ(0, std::memcmp(&t.m.text.font[242 * 16], AlphaGlyph.data(), 16));
  // A glyph takes 16 bytes, so its neighbour 241 ends just where 242 begins; it must keep the
  // standard shape.
  EXPECT_EQ(0, std::memcmp(&t.m.text.font[241 * 16], &pc::kFont8x16[241 * 16], 16));
  int driver = 9, mode = 2;
  pc::initgraph(driver, mode, "");
  // Returning to text mode restores the standard font, so the alpha glyph has to be loaded again
  // after each spell of graphics.
  pc::restorecrtmode();
  EXPECT_EQ(0, std::memcmp(&t.m.text.font[242 * 16], &pc::kFont8x16[242 * 16], 16));
}

}  // namespace
