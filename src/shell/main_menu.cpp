// The menu loop: highlight, hint, one key, and the entry's screen run between a
// save and a restore of the text screen, so the menu is drawn only once.
#include "shell/main_menu.h"

#include <cstring>
#include <string>

#include "pictures/explanation.h"
#include "pictures/title.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "pc/graph.h"
#include "pc/machine.h"
#include "screens/full_statement.h"
#include "screens/help_screen.h"
#include "screens/locked_notice.h"
#include "screens/short_statement.h"
#include "sim/variant.h"
#include "state/exam.h"
#include "state/globals.h"
#include "sim/demonstration.h"
#include "textui/alpha_glyph.h"
#include "textui/cursor.h"
#include "textui/text_window.h"

namespace divebomb {

using namespace pc;

namespace {

const std::string kSoundYes = Cp866("Звук               Да ");
const std::string kSoundNo = Cp866("Звук              Нет ");

std::array<std::string, 8> InitialItems() {
  return {Cp866("Заставка              "), Cp866("Полное условие        "),
          Cp866("Краткое условие       "), Cp866("Демонстрация          "),
          Cp866("Физическое объяснение "), Cp866("Помощь                "), kSoundYes,
          Cp866("Выход                 ")};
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
  MenuItems[6] = SoundOn ? kSoundYes : kSoundNo;
}

void RunEntry(int entry, Lesson& lesson) {
  Machine& m = machine();
  std::memcpy(ScreenSave.data(), m.text.vram.data(), ScreenSave.size());
  switch (entry) {
    case 1: ShowTitle(); break;
    case 2: ShowFullStatement(); break;
    case 3: ShowShortStatement(lesson); break;
    case 4: AnswerShown() ? Demonstrate(lesson) : ShowLockedNotice(kLockedDemonstration); break;
    case 5: AnswerShown() ? ShowExplanation(lesson) : ShowLockedNotice(kLockedExplanation); break;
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
std::array<std::string, 8> HelpLines = {
    Cp866("  То, что Вы увидели при запуске программы"),
    Cp866("  Текстовое условие задачи"),
    Cp866("  Краткое условие, ввод данных и сброс бомбы (в учебных целях)"),
    // Mended: the demonstration computes and plays s = 3295; a bomb released at 2900 m
    // would miss, so the hint gives the value the demonstration uses. MainMenu
    // sets it for the problem being posed.
    Cp866("  Сброс бомбы точно в цель (s=3295)"),
    Cp866("  Как решить эту задачу на бумаге"),
    Cp866("  Помощь по работе с программой"),
    Cp866("  Включает/выключает звук в программе"),
    Cp866("  Выход в ОС")};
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
  OpenWindow(5, 5, 29, 14, MAGENTA);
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
  write(Cp866("М Е Н Ю"));
  textcolor(WHITE);
}

void ShowHint() {
  // In a test the demonstration's hint keeps its number until the first hit.
  static const std::string kHintWithoutNumber = Cp866("  Сброс бомбы точно в цель");
  textcolor(BLACK);
  textbackground(LIGHTGRAY);
  gotoxy(1, 25);
  clreol();
  write(Selected == 4 && !AnswerShown() ? kHintWithoutNumber : HelpLines[Selected - 1]);
  textcolor(WHITE);
}

void MainMenu(Lesson& lesson) {
  MenuItems = InitialItems();
  HelpLines[3] = Cp866("  Сброс бомбы точно в цель (s=") +
                 std::to_string(RoundedAnswer(lesson.problem)) + ")";
  MenuItems[6] = SoundOn ? kSoundYes : kSoundNo;
  restorecrtmode();
  // Direct writes to text memory need no retrace wait on a VGA: nothing to do.
  LoadAlphaGlyph();
  DrawMenu();
  Selected = 1;
  bool leave = false;
  while (!leave) {
    WriteItem(Selected, 16, 0xAE, 0x2F);
    ShowHint();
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
