// The text console: output with wrapping and scrolling inside a window, cursor
// and colours, the keyboard buffer, the speaker and the random source.
#include <gtest/gtest.h>

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "test_support.h"

using testing_support::TestPc;

namespace {

std::string RowText(pc::Machine& m, int row, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += char(m.Char(c - 1, row - 1));
  return s;
}

TEST(Console, OutputWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  TestPc t;
  pc::window(11, 5, 15, 6);  // 5 columns, 2 rows
  pc::settextattr(0x1E);
  pc::write("abcdefghijklm");
  // The window held "abcde" / "fghij"; writing on scrolled it up once:
  EXPECT_EQ(RowText(t.m, 5, 11, 15), "fghij");
  // The 13 letters fill two rows of five and leave three, so the cursor ends in column 4 of the
  // window's second row.
  EXPECT_EQ(RowText(t.m, 6, 11, 15), "klm  ");
  EXPECT_EQ(t.m.Attr(14, 5), 0x1E);  // the new bottom line is blank in the current attribute
  EXPECT_EQ(pc::wherex(), 4);
  EXPECT_EQ(pc::wherey(), 2);
  // Nothing outside the window moved.
  EXPECT_EQ(t.m.Char(9, 4), ' ');
  EXPECT_EQ(t.m.Attr(9, 4), 7);
  EXPECT_EQ(t.m.Char(10, 3), ' ');
}

TEST(Console, LastColumnWrapsAtOnceAndTheBottomRightScrolls) {
  TestPc t;
  pc::gotoxy(80, 1);
  pc::write("x");
  EXPECT_EQ(pc::wherex(), 1);
  EXPECT_EQ(pc::wherey(), 2);
  pc::gotoxy(80, 25);
  pc::write("y");
  EXPECT_EQ(pc::wherey(), 25);
  // Written in row 25, the letter is found in row 24, index 23, because filling the corner scrolls
  // at once.
  EXPECT_EQ(t.m.Char(79, 23), 'y');  // scrolled up by one
  EXPECT_EQ(t.m.Char(79, 24), ' ');
}

TEST(Console, ControlCharactersActAsOnADosConsole) {
  TestPc t;
  pc::gotoxy(5, 3);
  // Backspace moves left without erasing, and c then overwrites b. The line end leads to column 1
  // of row 4, d is printed there, and the bell neither prints nor moves.
  pc::write("ab\bc\r\nd\a");
  EXPECT_EQ(RowText(t.m, 3, 5, 6), "ac");
  EXPECT_EQ(t.m.Char(0, 3), 'd');
  EXPECT_EQ(pc::wherex(), 2);
  EXPECT_EQ(pc::wherey(), 4);
}

TEST(Console, CursorIsWindowRelativeAndStaysInside) {
  TestPc t;
  pc::window(10, 5, 30, 10);
  EXPECT_EQ(pc::wherex(), 1);
  EXPECT_EQ(pc::wherey(), 1);
  pc::gotoxy(3, 2);
  // Window column 3 from left edge 10 is screen column 12, index 11; row 2 from top edge 5 is row
  // 6, index 5.
  EXPECT_EQ(t.m.text.cursor_col, 11);
  EXPECT_EQ(t.m.text.cursor_row, 5);
  // The window is 21 columns by 6 rows, so 22 and 7 are the first positions past its edges and 0
  // is the last before them.
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {22, 1}, {1, 7}}) {
    pc::gotoxy(x, y);  // outside: ignored
    EXPECT_EQ(pc::wherex(), 3);
    EXPECT_EQ(pc::wherey(), 2);
  }
  pc::window(0, 1, 80, 25);  // invalid window: ignored
  EXPECT_EQ(t.m.console.win_left, 10);
}

TEST(Console, ColoursAndBlink) {
  TestPc t;
  // Bits 0-3 hold the foreground, 4-6 the background and bit 7 the blink. White 15 on magenta 5
  // gives 0x5F. A foreground of 16 + 3 also turns the blink on and gives 0x83, and background 15
  // is cut to 7.
  struct Case {
    int fg, bg;
    uint8_t attr;
  } cases[] = {
      {pc::WHITE, pc::MAGENTA, 0x5F},       {pc::LIGHTCYAN + pc::BLINK, pc::BLUE, 0x9B},
      {pc::WHITE + pc::BLINK, pc::BROWN, 0xEF}, {16 + 3, 0, 0x83},
      {pc::YELLOW, 15, 0x7E},  // backgrounds are 0-7 only
  };
  for (const auto& c : cases) {
    pc::settextattr(0);
    pc::textcolor(c.fg);
    pc::textbackground(c.bg);
    EXPECT_EQ(pc::textattr(), c.attr) << c.fg << "/" << c.bg;
  }
}

TEST(Console, ClearingUsesTheCurrentAttribute) {
  TestPc t;
  pc::settextattr(0x70);
  pc::gotoxy(78, 25);
  pc::clreol();
  // Clearing starts at the cursor, column 78 or index 77, so index 76 keeps the old attribute.
  EXPECT_EQ(t.m.Attr(76, 24), 7);
  EXPECT_EQ(t.m.Attr(77, 24), 0x70);
  EXPECT_EQ(t.m.Attr(79, 24), 0x70);
  pc::window(2, 2, 3, 3);
  pc::write("zz");
  pc::clrscr();
  EXPECT_EQ(t.m.Char(1, 1), ' ');
  EXPECT_EQ(t.m.Attr(2, 2), 0x70);
  // Index 3 is column 4, just outside the window, which clrscr leaves alone.
  EXPECT_EQ(t.m.Attr(3, 3), 7);
  EXPECT_EQ(pc::wherex(), 1);
}

TEST(Console, NumbersAreRightAlignedInTheirField) {
  TestPc t;
  pc::write(5000, 5);
  pc::write(250, 5);
  pc::write(45, 5);
  pc::write(-7, 0);
  // Three fields of five characters, then -7 in a field of 0: a number wider than its field is not
  // cut.
  EXPECT_EQ(RowText(t.m, 1, 1, 17), " 5000  250   45-7");
}

TEST(Console, KeyboardHoldsFifteenKeysAndGivesExtendedKeysInTwoParts) {
  TestPc t;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(pc::PushKey(uint8_t('a' + i), 0));
  EXPECT_FALSE(pc::PushKey('z', 0));  // the sixteenth is lost
  for (int i = 0; i < 15; ++i) EXPECT_EQ(pc::readkey(), 'a' + i);
  EXPECT_FALSE(pc::keypressed());
  pc::PushKey(0, pc::kScanUp);
  EXPECT_TRUE(pc::keypressed());
  // An extended key is read as a 0 followed by its scan code, so a caller that gets 0 must read
  // once more.
  EXPECT_EQ(pc::readkey(), 0);
  EXPECT_TRUE(pc::keypressed());  // the scan code is still waiting
  EXPECT_EQ(pc::readkey(), pc::kScanUp);
  EXPECT_FALSE(pc::keypressed());
}

TEST(Console, PollingAndPausesAdvanceTheVirtualClock) {
  TestPc t;
  pc::delay(200);
  EXPECT_FALSE(pc::keypressed());
  EXPECT_FALSE(pc::keypressed());
  // 200 ms of pause and 1 ms for each of the two polls, so a loop that only polls still moves time
  // on.
  EXPECT_EQ(t.host.now(), 202u);
}

TEST(Console, SpeakerReportsOnlyChangesAndIgnoresLowFrequencies) {
  TestPc t;
  pc::sound(200);
  pc::sound(200);
  // The timer's clock of about 1193182 Hz divided by 18 is about 66288, which does not fit its
  // 16-bit divisor.
  pc::sound(18);  // the timer cannot make it: the tone stays
  pc::sound(2025);
  pc::nosound();
  pc::nosound();
  const auto ev = t.host.events();
  // Six calls leave three events: the repeated tone, the refused one and the second nosound add
  // nothing.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].Json(), R"({"t":0,"event":"sound","hz":200})");
  EXPECT_EQ(ev[1].hz, 2025u);
  EXPECT_EQ(ev[2].event, "nosound");
  pc::sound(1000);
  // 1193182 / 1000 with the fraction dropped.
  EXPECT_EQ(t.m.speaker.divisor, 1193);
}

TEST(Console, RandomStaysInRangeAndCoversIt) {
  TestPc t;
  pc::randomize();
  for (int n : {1, 2, 25, 250}) {
    std::vector<int> seen(size_t(n), 0);
    // With 100 draws per value, the chance of missing a given one is about e^-100 at most, so the
    // coverage check does not fail by bad luck.
    for (int i = 0; i < 100 * n; ++i) {
      const int r = pc::random(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
      ++seen[size_t(r)];
    }
    for (int i = 0; i < n; ++i) EXPECT_GT(seen[size_t(i)], 0) << "n=" << n << " value " << i;
  }
  // An empty range gives 0 and does not divide by zero.
  EXPECT_EQ(pc::random(0), 0);
}

TEST(Console, TextModeClearsAndRestoresTheStartState) {
  TestPc t;
  pc::window(5, 5, 10, 10);
  pc::settextattr(0x4E);
  pc::write("q");
  pc::textmode(3);
  EXPECT_EQ(t.m.console.win_right, 80);
  EXPECT_EQ(pc::textattr(), 7);
  // The cell where q stood. It is blank in attribute 7, not in the 0x4E that was current before
  // the call.
  EXPECT_EQ(t.m.Char(4, 4), ' ');
  EXPECT_EQ(t.m.Attr(4, 4), 7);
}

}  // namespace
