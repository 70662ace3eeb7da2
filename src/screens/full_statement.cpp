// The full wording of the problem in a blue window over the menu.
#include "screens/full_statement.h"

#include "pc/colors.h"
#include "screens/window_screen.h"

namespace divebomb {

using namespace pc;

namespace {

// "Є" is character 242, which the loaded glyph shows as alpha. The first and
// third lines fill the window's inside from edge to edge.
constexpr WindowLine kLines[] = {
    {21, 11, WHITE, " Бомбардировщик пикирует под углом Є с постоянной"},
    {21, 12, WHITE, "скоростью v и сбрасывает бомбу на высоте h."},
    {21, 13, WHITE, " Найти расстояние s по горизонтали от точки сбро-"},
    {21, 14, WHITE, "са до цели."},
};

constexpr WindowScreen kScreen = {
    .x1 = 20, .y1 = 10, .x2 = 70, .y2 = 15, .background = BLUE, .lines = kLines,
    .prompt_col = 24, .prompt_row = 15, .prompt_color = LIGHTCYAN};

}  // namespace

void ShowFullStatement() { ShowWindowScreen(kScreen); }

}  // namespace divebomb
