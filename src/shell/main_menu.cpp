// The menu loop: highlight, hint, one key, and the entry's screen run between a
// save and a restore of the text screen, so the menu is drawn only once.
#include "shell/main_menu.h"

#include <algorithm>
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

struct EntryText {
  const char* name;
  const char* hint;
};

// The names are set in one column as wide as the longest, and the window grows
// with it (a name may have up to 70 columns). The hints follow two blanks on
// the bottom row.
const EntryText kEntries[8] = {
    // TRANSLATORS: menu entry: the title screen. Room: 70 columns.
    {N_("Заставка"),
     // TRANSLATORS: hint of the menu entry "Заставка", on the bottom row. Room: 78 columns.
     N_("То, что Вы увидели при запуске программы")},
    // TRANSLATORS: menu entry: the full statement of the problem. Room: 70 columns.
    {N_("Полное условие"),
     // TRANSLATORS: hint of "Полное условие", on the bottom row. Room: 78 columns.
     N_("Текстовое условие задачи")},
    // TRANSLATORS: menu entry: the short statement and the answer. Room: 70 columns.
    {N_("Краткое условие"),
     // TRANSLATORS: hint of "Краткое условие", on the bottom row. Room: 78 columns.
     N_("Краткое условие, ввод данных и сброс бомбы (в учебных целях)")},
    // TRANSLATORS: menu entry: the demonstration with the exact answer. Room: 70 columns.
    {N_("Демонстрация"), nullptr},
    // TRANSLATORS: menu entry: the picture with the solution. Room: 70 columns.
    {N_("Физическое объяснение"),
     // TRANSLATORS: hint of "Физическое объяснение", on the bottom row. Room: 78 columns.
     N_("Как решить эту задачу на бумаге")},
    // TRANSLATORS: menu entry: help. Room: 70 columns.
    {N_("Помощь"),
     // TRANSLATORS: hint of "Помощь", on the bottom row. Room: 78 columns.
     N_("Помощь по работе с программой")},
    {nullptr,
     // TRANSLATORS: hint of the sound switch, on the bottom row. Room: 78 columns.
     N_("Включает/выключает звук в программе")},
    // TRANSLATORS: menu entry: leave the program. Room: 70 columns.
    {N_("Выход"),
     // TRANSLATORS: hint of "Выход", on the bottom row. Room: 78 columns.
     N_("Выход в ОС")},
};
// TRANSLATORS: menu entry: the sound switch, followed by "Да" or "Нет" at the
// right of the column. Room: 70 columns with the longer of the two.
constexpr const char* kSound = N_("Звук");
// TRANSLATORS: the sound switch's state: on. Room: 70 columns with "Звук".
constexpr const char* kSoundOnWord = N_("Да");
// TRANSLATORS: the sound switch's state: off. Room: 70 columns with "Звук".
constexpr const char* kSoundOffWord = N_("Нет");
// TRANSLATORS: hint of the demonstration; %s is the exact answer in whole
// metres. Room: 78 columns with a four-digit number.
constexpr const char* kDemonstrationHint = N_("Сброс бомбы точно в цель (s=%s)");
// TRANSLATORS: the menu's heading on the top of its frame. Room: 19 columns.
constexpr const char* kMenuTitle = N_("М Е Н Ю");

// The column of names: the longest and a blank after it; the sound switch's
// state ends one blank before its right edge.
int ItemWidth() {
  size_t w = Words(kSound).size() + 2 +
             std::max(Words(kSoundOnWord).size(), Words(kSoundOffWord).size());
  for (const EntryText& e : kEntries)
    if (e.name) w = std::max(w, Words(e.name).size() + 1);
  return int(w);
}

std::string SoundItem(bool on) {
  const std::string label = Words(kSound), value = Words(on ? kSoundOnWord : kSoundOffWord);
  return label + std::string(size_t(ItemWidth()) - label.size() - value.size() - 1, ' ') + value + " ";
}

std::array<std::string, 8> InitialItems() {
  std::array<std::string, 8> items;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!kEntries[i].name) continue;
    items[i] = Words(kEntries[i].name);
    items[i].resize(size_t(ItemWidth()), ' ');
  }
  items[6] = SoundItem(true);
  return items;
}

std::array<std::string, 8> InitialHints() {
  std::array<std::string, 8> hints;
  for (size_t i = 0; i < hints.size(); ++i)
    if (kEntries[i].hint) hints[i] = "  " + Words(kEntries[i].hint);
  return hints;
}

int Selected = 1;

void WriteItem(int i, uint8_t marker, uint8_t marker_attr, uint8_t item_attr) {
  gotoxy(6, i + 5);
  settextattr(marker_attr);
  write(std::string_view(reinterpret_cast<const char*>(&marker), 1));
  settextattr(item_attr);
  write(MenuItems[i - 1]);
}

void ToggleSound() {
  SoundOn = !SoundOn;
  Click();
  MenuItems[6] = SoundItem(SoundOn);
}

void RunEntry(int entry, Lesson& lesson) {
  Machine& m = machine();
  std::memcpy(ScreenSave.data(), m.text.vram.data(), ScreenSave.size());
  switch (entry) {
    case 1: ShowTitle(); break;
    case 2: ShowFullStatement(); break;
    case 3: ShowShortStatement(lesson); break;
    case 4: lesson.AnswerShown() ? Demonstrate(lesson) : ShowLockedNotice(kLockedDemonstration); break;
    case 5: lesson.AnswerShown() ? ShowExplanation(lesson) : ShowLockedNotice(kLockedExplanation); break;
    case 6: ShowHelp(); break;
    case 7: ToggleSound(); break;
    default: break;
  }
  // The screens that pass through graphics mode come back with the standard
  // font, which has lost the alpha glyph.
  if (entry == 1 || entry == 3 || entry == 4 || entry == 5) LoadAlphaGlyph();
  HideCursor();
  std::memcpy(m.text.vram.data(), ScreenSave.data(), ScreenSave.size());
  m.Touch();
}

}  // namespace

std::array<std::string, 8> MenuItems = InitialItems();
// Mended: the demonstration computes and plays s = 3295; a bomb released at
// 2900 m would miss, so the hint of entry 4 gives the value the demonstration
// uses. MainMenu sets it for the problem being posed.
std::array<std::string, 8> HelpLines = InitialHints();
std::array<uint8_t, 8000> ScreenSave{};

void Click() {
  if (!SoundOn) return;
  sound(200);
  delay(5);
  sound(400);
  delay(5);
  nosound();
}

void DrawMenu() {
  window(1, 1, 80, 25);
  FillWindow(177, 7);
  OpenWindow(5, 5, int16_t(5 + ItemWidth() + 2), 14, MAGENTA);
  HideCursor();
  textcolor(WHITE);
  textbackground(MAGENTA);
  for (int i = 1; i <= 8; ++i) {
    gotoxy(6, i + 5);
    write(" ");
    write(MenuItems[i - 1]);
  }
  textcolor(YELLOW);
  gotoxy(10, 5);
  write(Words(kMenuTitle));
  textcolor(WHITE);
}

void ShowHint(const Lesson& lesson) {
  // In a test the demonstration's hint keeps its number until the first hit.
  // TRANSLATORS: the demonstration's hint in a test, before the first hit,
  // without the answer. Room: 78 columns.
  const std::string hint_without_number = "  " + Words(N_("Сброс бомбы точно в цель"));
  textcolor(BLACK);
  textbackground(LIGHTGRAY);
  gotoxy(1, 25);
  clreol();
  write(Selected == 4 && !lesson.AnswerShown() ? hint_without_number : HelpLines[Selected - 1]);
  textcolor(WHITE);
}

void MainMenu(Lesson& lesson) {
  MenuItems = InitialItems();
  HelpLines = InitialHints();
  HelpLines[3] = "  " + Fill(Words(kDemonstrationHint), {std::to_string(RoundedAnswer(lesson.problem))});
  MenuItems[6] = SoundItem(SoundOn);
  restorecrtmode();
  // Direct writes to text memory need no retrace wait on a VGA: nothing to do.
  LoadAlphaGlyph();
  DrawMenu();
  Selected = 1;
  bool leave = false;
  while (!leave) {
    WriteItem(Selected, 16, 0xAE, 0x2F);
    ShowHint(lesson);
    const uint8_t key = readkey();
    WriteItem(Selected, ' ', 0x5F, 0x5F);
    switch (key) {
      case kCharEsc:
        leave = true;
        break;
      case kCharEnter:
        if (Selected == 8)
          leave = true;
        else
          RunEntry(Selected, lesson);
        break;
      case 0: {
        const uint8_t scan = readkey();
        if (scan == kScanUp) {
          --Selected;
          Click();
        } else if (scan == kScanDown) {
          ++Selected;
          Click();
        }
        break;
      }
      default:
        break;
    }
    if (Selected < 1) Selected = 8;
    if (Selected > 8) Selected = 1;
  }
}

}  // namespace divebomb
