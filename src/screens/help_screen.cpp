// The help window: the program's keys and its version, in brown over the menu.
#include "screens/help_screen.h"

#include "pc/colors.h"
#include "screens/window_screen.h"

namespace divebomb {

using namespace pc;

namespace {

// The arrows are the display's characters 24 and 25.
constexpr WindowLine kLines[] = {
    {11, 10, WHITE, "             [↑], [↓] - Перемещение по меню"},
    {11, 11, WHITE, "               [ENTER] - Выбор пункта меню"},
    {11, 12, WHITE, "        [ПРОБЕЛ] - Переход от одной картинки к другой"},
    {11, 13, WHITE, "           [ESC] - В меню - выход из программы"},
    {11, 15, YELLOW, "                   Версия 2.1 от 20/05/96"},
};

constexpr WindowScreen kScreen = {
    .x1 = 10, .y1 = 8, .x2 = 70, .y2 = 18, .background = BROWN, .lines = kLines,
    .prompt_col = 24, .prompt_row = 18, .prompt_color = WHITE};

}  // namespace

void ShowHelp() { ShowWindowScreen(kScreen); }

}  // namespace divebomb
