// The full wording of the problem in a blue window over the menu.
#include "screens/full_statement.h"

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

// "Є" is character 242, which the loaded glyph shows as alpha. The first and
// third lines fill the window's inside from edge to edge.
constexpr Line kLines[] = {
    {21, 11, " Бомбардировщик пикирует под углом Є с постоянной"},
    {21, 12, "скоростью v и сбрасывает бомбу на высоте h."},
    {21, 13, " Найти расстояние s по горизонтали от точки сбро-"},
    {21, 14, "са до цели."},
};

}  // namespace

void ShowFullStatement() {
  OpenWindow(20, 10, 70, 15, BLUE);
  HideCursor();
  textcolor(WHITE);
  textbackground(BLUE);
  for (const Line& line : kLines) {
    gotoxy(line.col, line.row);
    write(Cp866(line.text));
  }
  PromptAndWaitForSpace(24, 15, LIGHTCYAN, Cp866("Нажмите [ПРОБЕЛ] для продолжения..."));
}

}  // namespace divebomb
