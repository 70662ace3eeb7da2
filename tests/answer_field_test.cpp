// The answer field: what the pupil's keys leave on the screen, in the result
// and on the speaker.
#include "textui/answer_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/colors.h"
#include "pc/console.h"
#include "hosts/common/runner.h"
#include "state/globals.h"
#include "test_support.h"

namespace {

using testing_support::TestPc;

constexpr int kCol = 60, kRow = 18;  // where the short statement puts the field
constexpr uint8_t kFieldAttr = 0x0E;  // yellow on black

// A field on a screen of '#' in grey, with a ':' in yellow just before it, so
// that a Backspace that reaches too far left shows.
struct Field {
  explicit Field(const std::string& keys) : pc(keys) {
    divebomb::ResetGlobals();
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        pc.m.Char(c, r) = '#';
        pc.m.Attr(c, r) = 0x07;
      }
    pc::textcolor(pc::YELLOW);
    pc::textbackground(pc::BLACK);
    pc::gotoxy(kCol - 1, kRow);
    pc::write(":");
  }
  // Runs the field; false when it did not return before the keys ran out.
  bool Run() {
    try {
      divebomb::ReadAnswer(result);
      return true;
    } catch (const pc::ProgramExit&) {
      return false;
    }
  }
  // The five cells from the field's start, as text.
  std::string Shown() {
    std::string s;
    for (int c = kCol; c < kCol + 5; ++c) s += char(pc.m.Char(c - 1, kRow - 1));
    return s;
  }
  int CursorCol() const { return pc.m.text.cursor_col + 1; }
  int CursorRow() const { return pc.m.text.cursor_row + 1; }
  int Beeps() const {
    int n = 0;
    for (const auto& e : pc.host.EventsOf("sound"))
      if (e.hz == 800) ++n;
    return n;
  }

  TestPc pc;
  int16_t result = -1;
};

struct Case {
  const char* name;
  const char* keys;
  int16_t result;
  const char* shown;  // the five cells from column 60
  int cursor_col;     // where the cursor stands on return
  int beeps;
};

const Case kCases[] = {
    {"LowerBoundAccepted", "type:700 Enter", 700, "700##", 63, 0},
    {"UpperBoundAccepted", "type:6500 Enter", 6500, "6500#", 64, 0},
    {"JustBelowRefused", "type:699 Enter Esc", 0, "699##", 63, 1},
    {"JustAboveRefusedThenCorrected", "type:6501 Enter Backspace type:0 Enter", 6500, "6500#", 64, 1},
    {"LeadingZeroCountsAsDigit", "type:0700 Enter", 700, "0700#", 64, 0},
    {"FifthDigitIgnored", "type:07009 Enter", 700, "0700#", 64, 0},
    {"FifthDigitIgnoredOnRefusal", "type:65015 Enter Esc", 0, "6501#", 64, 1},
    {"TopOfFourDigitsRefused", "type:9999 Enter Esc", 0, "9999#", 64, 1},
    {"ZeroRefused", "type:0000 Enter Esc", 0, "0000#", 64, 1},
    {"EmptyEnterBeeps", "Enter Esc", 0, "#####", 60, 1},
    {"BackspaceOnEmptyDoesNothing", "Backspace Backspace type:7 Esc", 0, "7####", 61, 0},
    {"BackspaceAfterTwoDigits", "type:12 Backspace Esc", 0, "1 ###", 61, 0},
    {"BackspaceToEmptyThenRetype", "type:12 Backspace Backspace type:3000 Enter", 3000, "3000#", 64, 0},
    {"EscKeepsDigitsShown", "type:123 Esc", 0, "123##", 63, 0},
    {"OtherKeysIgnored",
     "type:7 type:a type:- type:. char:32 Left Right Up Down Home Del F1 Tab type:00 Enter", 700,
     "700##", 63, 0},
    {"CyrillicLetterIgnored", "type:Ж type:1 type:ю type:000 Enter", 1000, "1000#", 64, 0},
    {"TwoRefusalsTwoBeeps", "Enter type:6501 Enter Backspace Backspace Backspace type:200 Enter",
     6200, "6200#", 64, 2},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AnswerFieldCase : public testing::TestWithParam<Case> {};

TEST_P(AnswerFieldCase, ResultScreenAndBeeps) {
  const Case& c = GetParam();
  Field f(c.keys);
  ASSERT_TRUE(f.Run()) << "the field did not return";
  EXPECT_EQ(f.result, c.result);
  EXPECT_EQ(f.Shown(), c.shown);
  EXPECT_EQ(f.CursorCol(), c.cursor_col);
  EXPECT_EQ(f.CursorRow(), kRow);
  EXPECT_EQ(f.Beeps(), c.beeps);
  // The prompt's last cell is never touched.
  EXPECT_EQ(f.pc.m.Char(kCol - 2, kRow - 1), ':');
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerFieldCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerField, RefusalLeavesTextAndCursorAndGoesOnReading) {
  // Without a key after the refused Enter the field must still be waiting.
  Field f("type:699 Enter");
  EXPECT_FALSE(f.Run());
  EXPECT_EQ(f.Shown(), "699##");
  EXPECT_EQ(f.CursorCol(), 63);
  EXPECT_EQ(f.result, -1);
}

TEST(AnswerField, DigitsInCallersColoursWhichStay) {
  Field f("type:1 Backspace type:234 Esc");
  ASSERT_TRUE(f.Run());
  for (int c = kCol; c < kCol + 3; ++c) EXPECT_EQ(f.pc.m.Attr(c - 1, kRow - 1), kFieldAttr) << c;
  EXPECT_EQ(f.pc.m.Attr(kCol + 3 - 1, kRow - 1), 0x07);
  EXPECT_EQ(pc::textattr(), kFieldAttr);
  const pc::ConsoleState& con = f.pc.m.console;
  EXPECT_EQ(con.win_left, 1);
  EXPECT_EQ(con.win_top, 1);
  EXPECT_EQ(con.win_right, 80);
  EXPECT_EQ(con.win_bottom, 25);
}

TEST(AnswerField, BeepIs800HzFor200MsEvenWithSoundOff) {
  for (bool sound_on : {true, false}) {
    Field f("type:699 Enter Esc");
    divebomb::SoundOn = sound_on;
    ASSERT_TRUE(f.Run());
    const auto& ev = f.pc.host.events();
    ASSERT_EQ(ev.size(), 2u) << "sound on: " << sound_on;
    EXPECT_EQ(ev[0].event, "sound");
    EXPECT_EQ(ev[0].hz, 800u);
    EXPECT_EQ(ev[1].event, "nosound");
    EXPECT_EQ(ev[1].t - ev[0].t, 200u);
  }
}

TEST(AnswerField, EachCallStartsEmptyAtTheCursor) {
  Field f("type:12 Esc type:3456 Enter");
  ASSERT_TRUE(f.Run());
  pc::gotoxy(10, 3);
  ASSERT_TRUE(f.Run());
  EXPECT_EQ(f.result, 3456);
  EXPECT_EQ(f.pc.m.Char(9, 2), '3');
  EXPECT_EQ(f.pc.m.Char(12, 2), '6');
  EXPECT_EQ(f.Shown(), "12###");
}

TEST(AnswerField, BeepSoundsAfterSoundSwitchedOffInMenu) {
  // Title, entry 7 (sound off), entry 3, a refused answer, Esc, leave.
  const auto run = testing_support::RunProgramWith(
      "Space Down Down Down Down Down Down Enter Up Up Up Up Enter type:699 Enter Esc Esc");
  EXPECT_EQ(run.code, 0);
  const auto sounds = run.host->EventsOf("sound");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().hz, 800u);
  int beeps = 0;
  for (const auto& e : sounds) beeps += e.hz == 800;
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(divebomb::SoundOn);
}

}  // namespace
