// The help window: the program's keys and its version, in brown over the menu.
#include "screens/help_screen.h"

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "screens/prompt_wait.h"
#include "textui/cursor.h"
#include "textui/text_window.h"

namespace divebomb {

using namespace pc;

namespace {

struct Line {
  int col, row;
  const char* text;
};

// The arrows are the display's characters 24 and 25.
constexpr Line kKeyLines[] = {
    {11, 10, "             [↑], [↓] - Перемещение по меню"},
    {11, 11, "               [ENTER] - Выбор пункта меню"},
    {11, 12, "        [ПРОБЕЛ] - Переход от одной картинки к другой"},
    {11, 13, "           [ESC] - В меню - выход из программы"},
};
constexpr Line kVersionLine = {11, 15, "                   Версия 2.1 от 20/05/96"};

void WriteLine(const Line& line) {
  gotoxy(line.col, line.row);
  write(Cp866(line.text));
}

}  // namespace

void ShowHelp() {
  OpenWindow(10, 8, 70, 18, BROWN);
  HideCursor();
  textcolor(WHITE);
  textbackground(BROWN);
  for (const Line& line : kKeyLines) WriteLine(line);
  textcolor(YELLOW);
  WriteLine(kVersionLine);
  PromptAndWaitForSpace(24, 18, WHITE, Cp866("Нажмите [ПРОБЕЛ] для продолжения..."));
}

}  // namespace divebomb
