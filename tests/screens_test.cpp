// The problem screens: the statement and help windows cell by cell, the short
// statement's data block and prompt, and how each hands back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "hosts/common/runner.h"
#include "screens/full_statement.h"
#include "screens/help_screen.h"
#include "screens/short_statement.h"
#include "state/globals.h"
#include "sim/scene.h"
#include "test_support.h"
#include "textui/text_window.h"

namespace {

using testing_support::TestPc;

std::string Rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

int CharsOf(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// Pads a UTF-8 text with blanks to n characters.
std::string Pad(const std::string& utf8, int n) { return utf8 + Rep(" ", n - CharsOf(utf8)); }

// Columns from..to of a shot's row, as UTF-8.
std::string Cols(const pc::Shot& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += pc::Utf8Of(s.Char(c, row));
  return out;
}

// The screen under a window: the menu's shaded background.
void ShadeScreen() {
  pc::window(1, 1, 80, 25);
  divebomb::FillWindow(177, 0x07);
}

// Attributes as a list of rectangles, the first that holds a cell wins;
// cells in none keep the background's 0x07.
struct AttrRect {
  int x1, y1, x2, y2;
  uint8_t attr;
};

uint8_t ExpectedAttr(const std::vector<AttrRect>& rects, int col, int row) {
  for (const auto& r : rects)
    if (col >= r.x1 && col <= r.x2 && row >= r.y1 && row <= r.y2) return r.attr;
  return 0x07;
}

// ---------------------------------------------------------------------------
// Statement and help windows

struct WindowCase {
  const char* name;
  std::function<void()> show;
  bool blink;
  int first_col, last_col;          // the window and its shadow
  int first_row;                    // the window's top frame row
  std::vector<std::string> rows;    // first_col..last_col of each row from first_row
  std::vector<AttrRect> attrs;
};

const std::string kPrompt = "Нажмите [ПРОБЕЛ] для продолжения...";

std::vector<std::string> StatementRows() {
  const auto in = [](const std::string& t) { return "║" + Pad(t, 49) + "║░░"; };
  return {"╔" + Rep("═", 49) + "╗▒▒",
          in(" Бомбардировщик пикирует под углом Є с постоянной"),
          in("скоростью v и сбрасывает бомбу на высоте h."),
          in(" Найти расстояние s по горизонтали от точки сбро-"),
          in("са до цели."),
          "╚" + Rep("═", 3) + kPrompt + Rep("═", 11) + "╝░░",
          "▒▒" + Rep("░", 51)};
}

std::vector<AttrRect> StatementAttrs(uint8_t prompt) {
  return {{24, 15, 58, 15, prompt}, {20, 10, 70, 15, 0x1F}, {71, 11, 72, 16, 0x70},
          {22, 16, 70, 16, 0x70}};
}

std::vector<std::string> HelpRows() {
  const auto in = [](const std::string& t) { return "║" + Pad(t, 59) + "║░░"; };
  return {"╔" + Rep("═", 59) + "╗▒▒",
          in(""),
          in("             [↑], [↓] - Перемещение по меню"),
          in("               [ENTER] - Выбор пункта меню"),
          in("        [ПРОБЕЛ] - Переход от одной картинки к другой"),
          in("           [ESC] - В меню - выход из программы"),
          in(""),
          in("                   Версия 2.1 от 20/05/96"),
          in(""),
          in(""),
          "╚" + Rep("═", 13) + kPrompt + Rep("═", 11) + "╝░░",
          "▒▒" + Rep("░", 61)};
}

std::vector<AttrRect> HelpAttrs(uint8_t prompt) {
  return {{24, 18, 58, 18, prompt}, {11, 15, 51, 15, 0x6E}, {10, 8, 70, 18, 0x6F},
          {71, 9, 72, 19, 0x70},    {12, 19, 70, 19, 0x70}};
}

const WindowCase kWindows[] = {
    {"Statement", divebomb::ShowFullStatement, false, 20, 72, 10, StatementRows(),
     StatementAttrs(0x1B)},
    {"StatementBlinking", divebomb::ShowFullStatement, true, 20, 72, 10, StatementRows(),
     StatementAttrs(0x9B)},
    {"Help", divebomb::ShowHelp, false, 10, 72, 8, HelpRows(), HelpAttrs(0x6F)},
    {"HelpBlinking", divebomb::ShowHelp, true, 10, 72, 8, HelpRows(), HelpAttrs(0xEF)},
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowScreen : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowScreen, CellsAttributesAndOnlySpaceEnds) {
  const WindowCase& w = GetParam();
  // Keys that must not end the window, a look at it, Space, and one key that
  // must be left for whoever reads next.
  TestPc pc("Enter Esc Up Down char:65 char:0 F1 shot:w Tab Space char:66");
  divebomb::ResetGlobals();
  divebomb::BlinkMode = w.blink;
  ShadeScreen();
  ASSERT_NO_THROW(w.show()) << "the window did not end on Space";
  EXPECT_EQ(pc::readkey(), 66) << "the window read past the Space";

  const pc::Shot& s = *pc.host.shot("w");
  for (size_t i = 0; i < w.rows.size(); ++i) {
    const int row = w.first_row + int(i);
    EXPECT_EQ(Cols(s, row, w.first_col, w.last_col), w.rows[i]) << "row " << row;
  }
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      const bool inside = col >= w.first_col && col <= w.last_col && row >= w.first_row &&
                          row < w.first_row + int(w.rows.size());
      if (!inside) {
        ASSERT_EQ(s.Char(col, row), 177) << col << "," << row;
      }
      ASSERT_EQ(s.Attr(col, row), ExpectedAttr(w.attrs, col, row)) << col << "," << row;
    }
  EXPECT_TRUE(pc.m.text.cursor_start & 0x20) << "cursor left on";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowScreen, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowScreens, SpecialCharactersAreTheirCodes) {
  TestPc pc("Space Space");
  divebomb::ResetGlobals();
  ShadeScreen();
  divebomb::ShowFullStatement();
  EXPECT_EQ(pc.m.Char(56 - 1, 11 - 1), 242);  // alpha
  ShadeScreen();
  divebomb::ShowHelp();
  EXPECT_EQ(pc.m.Char(25 - 1, 10 - 1), 24);  // up arrow
  EXPECT_EQ(pc.m.Char(30 - 1, 10 - 1), 25);  // down arrow
}

// ---------------------------------------------------------------------------
// Short statement

constexpr uint8_t kWhite = 0x0F, kYellow = 0x0E;

// Rows 1 to 5: 17 characters each, then blank.
const std::vector<std::string> kDataRows = {
    " h =  5000 м    │", " v =   250 м/с  │", " Є =    45 °    │", Rep("─", 16) + "┤",
    " s - ?          │"};
const std::string kAnswerPrompt = "Введите, пожалуйста, значение s (700 < s < 6500): ";

struct ShortStatement : testing::Test {
  void Show(const std::string& keys) {
    pc = std::make_unique<TestPc>(keys);
    divebomb::ResetGlobals();
    ShadeScreen();
    pc::textcolor(pc::LIGHTMAGENTA);  // colours the screen must not keep
    pc::textbackground(pc::BLUE);
    divebomb::ShowShortStatement(lesson);
  }
  std::unique_ptr<TestPc> pc;
  divebomb::Lesson lesson;
};

TEST_F(ShortStatement, DataBlockAndPromptCellByCell) {
  Show("type:12 shot:typed Esc");
  const pc::Shot& s = *pc->host.shot("typed");
  ASSERT_EQ(CharsOf(kAnswerPrompt), 50);
  for (int row = 1; row <= 25; ++row) {
    std::string want;
    if (row <= 5)
      want = Pad(kDataRows[size_t(row - 1)], 80);
    else if (row == 18)
      want = Pad(Rep(" ", 9) + kAnswerPrompt + "12", 80);
    else
      want = Rep(" ", 80);
    EXPECT_EQ(s.Row(row), want) << "row " << row;
    for (int col = 1; col <= 80; ++col) {
      const uint8_t attr = row == 18 && col >= 10 && col <= 61 ? kYellow : kWhite;
      ASSERT_EQ(s.Attr(col, row), attr) << col << "," << row;
    }
  }
  // The codes behind the glyphs, and the numbers ending in column 10.
  for (int row : {1, 2, 3, 5}) EXPECT_EQ(s.Char(17, row), 179) << row;
  EXPECT_EQ(s.Char(17, 4), 180);
  for (int col = 1; col <= 16; ++col) EXPECT_EQ(s.Char(col, 4), 196) << col;
  EXPECT_EQ(s.Char(2, 3), 242);
  EXPECT_EQ(s.Char(12, 3), 248);
  EXPECT_EQ(s.Char(10, 1), '0');
  EXPECT_EQ(s.Char(10, 2), '0');
  EXPECT_EQ(s.Char(10, 3), '5');
}

TEST_F(ShortStatement, FieldStartsAtColumn60WithCursorOn) {
  Show("Esc");
  EXPECT_EQ(pc->m.text.cursor_col + 1, 60);
  EXPECT_EQ(pc->m.text.cursor_row + 1, 18);
  EXPECT_EQ(pc->m.text.cursor_start, 6);
  EXPECT_EQ(pc->m.text.cursor_end, 7);
}

TEST_F(ShortStatement, EscLeavesWithoutRunAndKeepsAnswer) {
  pc = std::make_unique<TestPc>("type:3000 Esc");
  divebomb::ResetGlobals();
  divebomb::Lesson lesson{.answer = 1234};
  divebomb::ShowShortStatement(lesson);
  EXPECT_EQ(lesson.answer, 1234);
  EXPECT_TRUE(pc->host.EventsOf("mode").empty()) << "the display left text mode";
  EXPECT_TRUE(pc->host.EventsOf("sound").empty());
}

// The leftmost pixel of the bomb's light green trail in the sky: where the
// bomb was released. -1 when there is none.
int TrailStartColumn(const pc::Shot& s) {
  for (int x = 0; x < 640; ++x)
    for (int y = 100; y < 450; ++y)
      if (s.Index(x, y) == pc::LIGHTGREEN) return x;
  return -1;
}

TEST(ShortStatementRuns, TwoVisitsTwoAnswersTwoRuns) {
  // The wait outlasts a whole flight, so each shot shows the run's prompt.
  const auto run = testing_support::RunProgramWith(
      "Space Down Down Enter type:700 Enter wait:12000 shot:run1 Space "
      "Enter type:6500 Enter wait:12000 shot:run2 Space Esc");
  EXPECT_EQ(run.code, 0);
  int graphics = 0;
  for (const auto& e : run.host->EventsOf("mode")) graphics += e.mode == "graphics";
  EXPECT_EQ(graphics, 2 + 2) << "start-up sets graphics twice, then one per run";
  const struct {
    const char* shot;
    int16_t s;
  } kRuns[] = {{"run1", 700}, {"run2", 6500}};
  for (const auto& r : kRuns) {
    const pc::Shot& shot = run.shot(r.shot);
    ASSERT_EQ(shot.mode, pc::VideoMode::Graphics) << r.shot;
    EXPECT_NEAR(TrailStartColumn(shot), divebomb::WorldToScreenX(r.s), 1) << r.shot;
  }
}

// ---------------------------------------------------------------------------
// Through the menu: the screens come back to the menu exactly as it was.

struct MenuCase {
  const char* name;
  int downs;          // from entry 1 to the entry
  const char* inside; // keys after Enter, up to the screen's end
};

const MenuCase kMenuCases[] = {
    {"Statement", 1, "Space"},
    {"StatementIgnoresOtherKeys", 1, "Esc Enter Up Down Space"},
    {"Help", 5, "Space"},
    {"HelpIgnoresOtherKeys", 5, "Esc Enter char:65 Space"},
    {"ShortStatementEsc", 2, "type:123 Esc"},
    {"ShortStatementRun", 2, "type:3295 Enter wait:12000 Space"},
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class BackToMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(BackToMenu, MenuUnchanged) {
  const MenuCase& c = GetParam();
  // A shot is taken at the next look at the keyboard; the waits hold it back
  // until the menu waits for a key (after the highlight, after the screen).
  const std::string keys = "Space " + Rep("Down ", c.downs) + "wait:1 shot:before Enter " +
                           c.inside + " wait:1 shot:after Esc";
  const auto run = testing_support::RunProgramWith(keys);
  EXPECT_EQ(run.code, 0);
  ASSERT_EQ(run.shot("after").mode, pc::VideoMode::Text);
  EXPECT_EQ(run.shot("after").cells, run.shot("before").cells);
  // The highlight is on the same entry before and after.
  EXPECT_EQ(run.shot("after").Attr(6, 5 + 1 + c.downs), 0xAE);
}

INSTANTIATE_TEST_SUITE_P(Entries, BackToMenu, testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
