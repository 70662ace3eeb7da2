// The program shell through the headless host: start-up and its exit codes,
// the menu's cells, selection, clicks, the sound switch and the screen save.
#include <gtest/gtest.h>

#include <cstring>

#include "pc/cp866.h"
#include "pc/fonts.h"
#include "hosts/common/runner.h"
#include "shell/program.h"
#include "state/globals.h"
#include "test_support.h"

using testing_support::RunProgramWith;

namespace {

// Every run starts with the title screen, which Space ends.
const std::string kToMenu = "Space ";

// Rows and columns count from 1 and both ends are included, so 10 to 16 gives seven cells. The
// bytes are the screen's own character codes, which is why callers compare them with text put
// through pc::Cp866 and not with UTF-8.
std::string Cells(const pc::Shot& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += char(s.Char(c, row));
  return out;
}

// Keeps sound and nosound events in the order they came, one frequency each. A nosound entry stays
// in the list, so a tone that is not switched off shows up as a missing value.
std::vector<uint32_t> Tones(const pc::HeadlessHost& h) {
  std::vector<uint32_t> out;
  for (const auto& e : h.events())
    if (e.event == "sound" || e.event == "nosound") out.push_back(e.hz);
  return out;
}

// One menu click as Tones returns it: 200 Hz, 400 Hz, then the 0 of the nosound that ends it.
const std::vector<uint32_t> kClick = {200, 400, 0};

// Returns the row of the marker, 0 when there is none and -1 when more than one row has it, so a
// highlight left behind by a move cannot pass for a good one. Character 16 and attribute 0xAE must
// both be there.
int HighlightedRow(const pc::Shot& s) {
  int found = 0;
  for (int row = 6; row <= 13; ++row)
    if (s.Char(6, row) == 16 && s.Attr(6, row) == 0xAE) found = found ? -1 : row;
  return found;
}

TEST(Menu, FirstScreen) {
  auto r = RunProgramWith(kToMenu + "shot:menu Esc");
  const auto& s = r.shot("menu");
  // Background shading, window, frame, title over the frame.
  EXPECT_EQ(s.Char(1, 1), 177);
  EXPECT_EQ(s.Attr(1, 1), 0x07);
  EXPECT_EQ(s.Char(5, 5), 201);
  EXPECT_EQ(s.Char(29, 14), 188);
  EXPECT_EQ(Cells(s, 5, 10, 16), pc::Cp866("М Е Н Ю"));
  for (int c = 10; c <= 16; ++c) EXPECT_EQ(s.Attr(c, 5), 0x5E);
  // The frame's corner is at column 29, but columns 30 and 31 still differ from the background;
  // its shading, 177, is back at column 32.
  EXPECT_EQ(s.Char(30, 6), 176);
  EXPECT_EQ(s.Attr(31, 15), 0x70);
  EXPECT_EQ(s.Char(32, 15), 177);
  // Entries, the first highlighted with the blinking marker.
  const char* items[] = {"Заставка              ", "Полное условие        ",
                         "Краткое условие       ", "Демонстрация          ",
                         "Физическое объяснение ", "Помощь                ",
                         "Звук               Да ", "Выход                 "};
  // Entry i stands on row i + 5, so the eight entries fill rows 6 to 13. Each text is padded to
  // the 22 cells of columns 7 to 28, so leftovers after a shorter word would be noticed.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(Cells(s, i + 5, 7, 28), pc::Cp866(items[i - 1])) << i;
    for (int c = 7; c <= 28; ++c) EXPECT_EQ(s.Attr(c, i + 5), i == 1 ? 0x2F : 0x5F);
  }
  EXPECT_EQ(HighlightedRow(s), 6);
  // An entry that is not selected has a blank in the marker's column, in the ordinary colours.
  EXPECT_EQ(s.Char(6, 7), ' ');
  EXPECT_EQ(s.Attr(6, 7), 0x5F);
  // The hint row.
  std::string hint = pc::Cp866("  То, что Вы увидели при запуске программы");
  // Padding by bytes is padding by columns here, as CP866 has one byte per character.
  hint.resize(80, ' ');
  EXPECT_EQ(Cells(s, 25, 1, 80), hint);
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.Attr(c, 25), 0x70);
  // The cursor is hidden while the menu shows.
  EXPECT_FALSE(s.cursor_visible);
}

// Each case starts with the first entry, row 6, selected. Up from there wraps to row 13, and eight
// Downs go through all the entries back to row 6; a wrapping move clicks like the others.
TEST(Menu, SelectionMovesWrapsAndClicks) {
  struct Case {
    std::string keys;
    int row;
    int clicks;
  } cases[] = {
      {"Up", 13, 1},
      {"Up Down", 6, 2},
      {"Down Down Down", 9, 3},
      {"Up Up", 12, 2},
      {"Down Down Down Down Down Down Down Down", 6, 8},
  };
  for (const auto& c : cases) {
    auto r = RunProgramWith(kToMenu + c.keys + " shot:m Esc");
    EXPECT_EQ(HighlightedRow(r.shot("m")), c.row) << c.keys;
    std::vector<uint32_t> want;
    // Each move adds the three values of kClick, so three Downs want nine. The whole list is
    // compared, so a sound from the title or from leaving would fail the case too.
    for (int i = 0; i < c.clicks; ++i) want.insert(want.end(), kClick.begin(), kClick.end());
    EXPECT_EQ(Tones(*r.host), want) << c.keys;
    EXPECT_EQ(r.code, 0);
  }
}

// The tones start at t and t + 5 and the silence at t + 10: the third event is the end of the
// second tone.
TEST(Menu, ClickIsTwoFiveMillisecondTones) {
  auto r = RunProgramWith(kToMenu + "Down Esc");
  const auto ev = r.host->events();
  std::vector<pc::Event> tones;
  for (const auto& e : ev)
    if (e.event == "sound" || e.event == "nosound") tones.push_back(e);
  // Stops the test on another count, because the lines below index three events.
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_EQ(tones[1].t - tones[0].t, 5u);
  EXPECT_EQ(tones[2].t - tones[1].t, 5u);
}

TEST(Menu, LeavingNeverClicks) {
  for (const char* keys : {"Esc", "Up Enter", "Down Down Esc"}) {
    auto r = RunProgramWith(kToMenu + keys);
    EXPECT_EQ(r.code, 0) << keys;
    EXPECT_FALSE(r.host->events().back().closed) << keys;
    // The moves in each key string: two for "Down Down Esc", one for "Up Enter", none for "Esc".
    // With three tone events to a move, an extra click on leaving would break the count.
    const size_t moves = std::string(keys).find("Down") != std::string::npos ? 2
                         : std::string(keys).find("Up") != std::string::npos ? 1 : 0;
    EXPECT_EQ(Tones(*r.host).size(), 3 * moves) << keys;
  }
}

TEST(Menu, SoundSwitch) {
  // Two Ups go from row 6 over row 13 to row 12, the sound entry. Down Up leaves it and comes
  // back, so the second Enter works on the same entry.
  auto r = RunProgramWith(kToMenu +
                          "Up Up Enter shot:off Down Up Enter shot:on Esc");
  EXPECT_EQ(Cells(r.shot("off"), 12, 7, 28), pc::Cp866("Звук              Нет "));
  EXPECT_EQ(Cells(r.shot("on"), 12, 7, 28), pc::Cp866("Звук               Да "));
  EXPECT_EQ(HighlightedRow(r.shot("off")), 12);
  // Two moves click, switching off is silent, the silent moves too, switching on clicks.
  std::vector<uint32_t> want;
  for (int i = 0; i < 3; ++i) want.insert(want.end(), kClick.begin(), kClick.end());
  EXPECT_EQ(Tones(*r.host), want);
}

TEST(Menu, KeysThatMeanNothingChangeNothing) {
  auto r = RunProgramWith(kToMenu +
                          "shot:before Left Right F1 PgDn Home type:x1 Tab Backspace Space "
                          "char:200 char:0 shot:after Esc");
  // Compares characters and attributes of the whole screen, so neither the selection nor the hint
  // row may change.
  EXPECT_EQ(r.shot("before").cells, r.shot("after").cells);
  EXPECT_TRUE(Tones(*r.host).empty());
}

TEST(Menu, ScreenComesBackAfterAnEntry) {
  // Entry 7 runs between a save and a restore of the screen; the next pass
  // highlights it again with its new text.
  auto r = RunProgramWith(kToMenu + "Up Up shot:before Enter shot:after Esc");
  // These are copies, since the expected screen is made by editing the one taken before Enter.
  auto before = r.shot("before").cells, after = r.shot("after").cells;
  const std::string no = pc::Cp866("Звук              Нет ");
  // A cell is a character byte and an attribute byte, so row 12, column 7 is at (11 * 80 + 6) * 2
  // = 1772. The attributes stay as they were, because the entry is highlighted again afterwards.
  for (int c = 7; c <= 28; ++c) before[((12 - 1) * 80 + c - 1) * 2] = uint8_t(no[size_t(c - 7)]);
  EXPECT_EQ(before, after);
}

// The parameter must be exactly a small b and stand alone. The run without parameters comes right
// after the one with b, so a BlinkMode left set from the run before would be caught.
TEST(Startup, BlinkModeOnlyForTheSingleParameterB) {
  struct Case {
    std::vector<std::string> args;
    bool blink;
  } cases[] = {{{"b"}, true}, {{}, false}, {{"B"}, false}, {{"bb"}, false},
               {{"-b"}, false}, {{"b", "x"}, false}, {{"x", "b"}, false}};
  for (const auto& c : cases) {
    auto r = RunProgramWith(kToMenu + "Esc", c.args);
    EXPECT_EQ(divebomb::BlinkMode, c.blink) << testing::PrintToString(c.args);
    EXPECT_EQ(r.code, 0);
  }
}

TEST(Startup, LeavesACleanTextScreenWithTheStandardFont) {
  // Both ways out: Esc, and Up, which wraps to the last entry, followed by Enter.
  for (const char* keys : {"Esc", "Up Enter"}) {
    auto r = RunProgramWith(kToMenu + keys);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.m->mode, pc::VideoMode::Text);
    // 80 columns by 25 rows at two bytes a cell make 4000 bytes; each pair must be a blank in
    // attribute 7.
    for (int i = 0; i < 4000; i += 2) {
      ASSERT_EQ(r.m->text.vram[i], ' ') << i;
      ASSERT_EQ(r.m->text.vram[i + 1], 7) << i;
    }
    EXPECT_EQ(0, std::memcmp(r.m->text.font.data(), pc::kFont8x16, sizeof pc::kFont8x16));
    auto modes = r.host->EventsOf("mode");
    ASSERT_FALSE(modes.empty());
    // The title brings the first change of mode, and the last one must be back to text.
    EXPECT_EQ(modes.front().mode, "graphics");
    EXPECT_EQ(modes.back().mode, "text");
  }
}

TEST(Startup, WithoutADisplayPrintsTheMessageAndEndsWithOne) {
  std::string err;
  // The host is built by hand here, because the display has to be taken away before the program
  // starts.
  pc::HeadlessHost host(*pc::ParseKeys("Space Esc", &err));
  host.set_no_display(true);
  pc::Machine m(host);
  const int code = pc::RunProgram(m, [] { return divebomb::ProgramMain({}); });
  EXPECT_EQ(code, 1);
  const std::string msg = "Невожможно найти графический драйвер 'EGAVGA.BGI'";
  EXPECT_EQ(pc::ToUtf8(host.echoed()), msg + "\r\n");
  // The message must also be in the text screen's memory, not just echoed; its first letter stands
  // for the rest.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m.text.vram[0]), 1), "\x8D");  // Н
  EXPECT_TRUE(host.EventsOf("mode").empty());  // never left text mode
  // The exit code is in the last event as well as in the value RunProgram returns.
  EXPECT_EQ(host.events().back().code, 1);
}

}  // namespace
