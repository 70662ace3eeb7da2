// The menu loop: highlight, hint, one key, and the entry's screen run between a
// save and a restore of the text screen, so the menu is drawn only once.
#include "shell/main_menu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "pictures/explanation.h"
#include "pictures/title.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "pc/machine.h"
#include "screens/full_statement.h"
#include "screens/help_screen.h"
#include "screens/locked_notice.h"
#include "screens/short_statement.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "sim/demonstration.h"
#include "textui/alpha_glyph.h"
#include "textui/cursor.h"
#include "textui/text_window.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

namespace {

// What Enter on an entry does: a screen, or leave the menu.
enum class Screen { kTitle, kFullStatement, kShortStatement, kDemonstration, kExplanation, kHelp, kSoundSwitch, kLeave };

struct Entry {
  const char* name;  // its name in the column
  // Its hint on the bottom row; "%s" stands for the exact answer in whole metres.
  const char* hint;
  Screen screen;
  bool graphics = false;     // passes through graphics mode, which loses the alpha glyph
  bool exam_locked = false;  // a test opens it only after the first hit
  Locked locked = kLockedDemonstration;  // exam_locked: the notice it shows until then
  const char* locked_hint = nullptr;     // exam_locked: the hint until then (null: the same)
  bool sound_switch = false;             // the name shows the sound's state at its right
};

// The entries from the top. The names are set in one column as wide as the
// longest, and the window grows with it (a name may have up to 70 columns).
// The hints follow two blanks on the bottom row.
const Entry kEntries[] = {
    // TRANSLATORS: menu entry: the title screen. Room: 70 columns.
    {.name = N_("Заставка"),
     // TRANSLATORS: hint of the menu entry "Заставка", on the bottom row. Room: 78 columns.
     .hint = N_("То, что Вы увидели при запуске программы"),
     .screen = Screen::kTitle,
     .graphics = true},
    // TRANSLATORS: menu entry: the full statement of the problem. Room: 70 columns.
    {.name = N_("Полное условие"),
     // TRANSLATORS: hint of "Полное условие", on the bottom row. Room: 78 columns.
     .hint = N_("Текстовое условие задачи"),
     .screen = Screen::kFullStatement},
    // TRANSLATORS: menu entry: the short statement and the answer. Room: 70 columns.
    {.name = N_("Краткое условие"),
     // TRANSLATORS: hint of "Краткое условие", on the bottom row. Room: 78 columns.
     .hint = N_("Краткое условие, ввод данных и сброс бомбы (в учебных целях)"),
     .screen = Screen::kShortStatement,
     .graphics = true},
    // TRANSLATORS: menu entry: the demonstration with the exact answer. Room: 70 columns.
    {.name = N_("Демонстрация"),
     // TRANSLATORS: hint of the demonstration; %s is the exact answer in whole
     // metres. Room: 78 columns with a four-digit number.
     .hint = N_("Сброс бомбы точно в цель (s=%s)"),
     .screen = Screen::kDemonstration,
     .graphics = true,
     .exam_locked = true,
     .locked = kLockedDemonstration,
     // TRANSLATORS: the demonstration's hint in a test, before the first hit,
     // without the answer. Room: 78 columns.
     .locked_hint = N_("Сброс бомбы точно в цель")},
    // TRANSLATORS: menu entry: the picture with the solution. Room: 70 columns.
    {.name = N_("Физическое объяснение"),
     // TRANSLATORS: hint of "Физическое объяснение", on the bottom row. Room: 78 columns.
     .hint = N_("Как решить эту задачу на бумаге"),
     .screen = Screen::kExplanation,
     .graphics = true,
     .exam_locked = true,
     .locked = kLockedExplanation},
    // TRANSLATORS: menu entry: help. Room: 70 columns.
    {.name = N_("Помощь"),
     // TRANSLATORS: hint of "Помощь", on the bottom row. Room: 78 columns.
     .hint = N_("Помощь по работе с программой"),
     .screen = Screen::kHelp},
    // TRANSLATORS: menu entry: the sound switch, followed by "Да" or "Нет" at the
    // right of the column. Room: 70 columns with the longer of the two.
    {.name = N_("Звук"),
     // TRANSLATORS: hint of the sound switch, on the bottom row. Room: 78 columns.
     .hint = N_("Включает/выключает звук в программе"),
     .screen = Screen::kSoundSwitch,
     .sound_switch = true},
    // TRANSLATORS: menu entry: leave the program. Room: 70 columns.
    {.name = N_("Выход"),
     // TRANSLATORS: hint of "Выход", on the bottom row. Room: 78 columns.
     .hint = N_("Выход в ОС"),
     .screen = Screen::kLeave},
};
constexpr int kEntryCount = int(std::size(kEntries));

// TRANSLATORS: the sound switch's state: on. Room: 70 columns with "Звук".
constexpr const char* kSoundOnWord = N_("Да");
// TRANSLATORS: the sound switch's state: off. Room: 70 columns with "Звук".
constexpr const char* kSoundOffWord = N_("Нет");
// TRANSLATORS: the menu's heading on the top of its frame. Room: 19 columns.
constexpr const char* kMenuTitle = N_("М Е Н Ю");

// The frame's top left corner; the entries' rows start below its top.
constexpr int kLeft = 5, kTop = 5;

// The column of names: the longest and a blank after it; the sound switch's
// state ends one blank before its right edge.
int ItemWidth() {
  size_t w = 0;
  for (const Entry& e : kEntries)
    w = std::max(w, e.sound_switch ? Words(e.name).size() + 2 +
                                         std::max(Words(kSoundOnWord).size(), Words(kSoundOffWord).size())
                                   : Words(e.name).size() + 1);
  return int(w);
}

// An entry's name as the column shows it, the sound switch's with its state.
std::string ItemText(const Entry& e) {
  std::string item = Words(e.name);
  if (e.sound_switch) {
    const std::string value = Words(SoundOn ? kSoundOnWord : kSoundOffWord);
    return item + std::string(size_t(ItemWidth()) - item.size() - value.size() - 1, ' ') + value + " ";
  }
  item.resize(size_t(ItemWidth()), ' ');
  return item;
}

// The hint of an entry for the lesson posed.
std::string HintText(const Entry& e, const Lesson& lesson) {
  if (e.exam_locked && e.locked_hint && !lesson.AnswerShown()) return "  " + Words(e.locked_hint);
  return "  " + Fill(Words(e.hint), {std::to_string(RoundedAnswer(lesson.problem))});
}

// The text screen under an entry's screen, put back when it returns, so that
// the menu is drawn only once.
std::array<uint8_t, 8000> ScreenSave{};

void Click() {
  if (!SoundOn) return;
  sound(200);
  delay(5);
  sound(400);
  delay(5);
  nosound();
}

void ToggleSound() {
  SoundOn = !SoundOn;
  Click();
}

// The screen of an entry, by name. Called directly, not through pointers in
// the table: the web build's Asyncify follows only direct calls to the waits.
void Show(Screen screen, Lesson& lesson) {
  switch (screen) {
    case Screen::kTitle: ShowTitle(); break;
    case Screen::kFullStatement: ShowFullStatement(); break;
    case Screen::kShortStatement: ShowShortStatement(lesson); break;
    case Screen::kDemonstration: Demonstrate(lesson); break;
    case Screen::kExplanation: ShowExplanation(lesson); break;
    case Screen::kHelp: ShowHelp(); break;
    case Screen::kSoundSwitch: ToggleSound(); break;
    case Screen::kLeave: break;
  }
}

void WriteItem(int i, uint8_t marker, uint8_t marker_attr, uint8_t item_attr) {
  gotoxy(kLeft + 1, int16_t(kTop + 1 + i));
  settextattr(marker_attr);
  write(std::string_view(reinterpret_cast<const char*>(&marker), 1));
  settextattr(item_attr);
  write(ItemText(kEntries[i]));
}

void RunEntry(const Entry& e, Lesson& lesson) {
  Machine& m = machine();
  std::memcpy(ScreenSave.data(), m.text.vram.data(), ScreenSave.size());
  if (e.exam_locked && !lesson.AnswerShown())
    ShowLockedNotice(e.locked);
  else
    Show(e.screen, lesson);
  // The screens that pass through graphics mode come back with the standard
  // font, which has lost the alpha glyph.
  if (e.graphics) LoadAlphaGlyph();
  HideCursor();
  std::memcpy(m.text.vram.data(), ScreenSave.data(), ScreenSave.size());
  m.Touch();
}

void DrawMenu() {
  window(1, 1, 80, 25);
  FillWindow(177, 7);
  OpenWindow(kLeft, kTop, int16_t(kLeft + ItemWidth() + 2), int16_t(kTop + kEntryCount + 1), MAGENTA);
  HideCursor();
  textcolor(WHITE);
  textbackground(MAGENTA);
  for (int i = 0; i < kEntryCount; ++i) {
    gotoxy(kLeft + 1, int16_t(kTop + 1 + i));
    write(" ");
    write(ItemText(kEntries[i]));
  }
  textcolor(YELLOW);
  gotoxy(kLeft + 5, kTop);
  write(Words(kMenuTitle));
  textcolor(WHITE);
}

// The hint of the selected entry on row 25.
void ShowHint(const Entry& e, const Lesson& lesson) {
  textcolor(BLACK);
  textbackground(LIGHTGRAY);
  gotoxy(1, 25);
  clreol();
  write(HintText(e, lesson));
  textcolor(WHITE);
}

}  // namespace

void MainMenu(Lesson& lesson) {
  restorecrtmode();
  // Direct writes to text memory need no retrace wait on a VGA: nothing to do.
  LoadAlphaGlyph();
  DrawMenu();
  int selected = 0;
  for (;;) {
    WriteItem(selected, 16, 0xAE, 0x2F);
    ShowHint(kEntries[selected], lesson);
    const uint8_t key = readkey();
    WriteItem(selected, ' ', 0x5F, 0x5F);
    if (key == kCharEsc) return;
    if (key == kCharEnter) {
      if (kEntries[selected].screen == Screen::kLeave) return;
      RunEntry(kEntries[selected], lesson);
    } else if (key == 0) {
      const uint8_t scan = readkey();
      if (scan == kScanUp || scan == kScanDown) {
        selected = (selected + (scan == kScanUp ? kEntryCount - 1 : 1)) % kEntryCount;
        Click();
      }
    }
  }
}

}  // namespace divebomb
