// The help window: the program's keys and its version, in brown over the menu.
#include "screens/help_screen.h"

#include <algorithm>

#include "pc/colors.h"
#include "pc/console.h"
#include "screens/prompt_wait.h"
#include "textui/cursor.h"
#include "textui/text_window.h"
#include "textui/window_fit.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

namespace {

// TRANSLATORS: the keys on the help screen, a line each, set from the left of
// the window's inside as you align them; the arrows are the display's
// characters. Room: 4 lines of 76 columns.
constexpr const char* kKeys = N_("             [↑], [↓] - Перемещение по меню\n"
       "               [ENTER] - Выбор пункта меню\n"
       "        [ПРОБЕЛ] - Переход от одной картинки к другой\n"
       "           [ESC] - В меню - выход из программы");
// TRANSLATORS: the version line of the help screen, centred. Room: 76 columns.
constexpr const char* kVersion = N_("Версия 2.1 от 20/05/96");
constexpr int kInnerWidth = 59, kInnerHeight = 9;

}  // namespace

void ShowHelp() {
  const std::vector<std::string> keys = SplitLines(Words(kKeys));
  const std::string version = Words(kVersion), prompt = Words(kContinuePrompt);
  // The prompt stands on the bottom frame from the fourteenth column of the inside.
  size_t width = std::max({size_t(kInnerWidth), version.size(), prompt.size() + 14});
  for (const std::string& k : keys) width = std::max(width, k.size());
  const WindowBox b = FitWindow(10, 8, int(width), kInnerHeight);
  OpenWindow(int16_t(b.x1), int16_t(b.y1), int16_t(b.x2), int16_t(b.y2), BROWN);
  HideCursor();
  textcolor(WHITE);
  textbackground(BROWN);
  for (size_t i = 0; i < keys.size() && i < 4; ++i) {
    gotoxy(b.x1 + 1, b.y1 + 2 + int(i));
    write(keys[i]);
  }
  textcolor(YELLOW);
  // Written with its leading blanks, which take the line's colour too.
  gotoxy(b.x1 + 1, b.y1 + 7);
  write(std::string((width - version.size() + 1) / 2, ' ') + version);
  PromptAndWaitForSpace(b.x1 + 14, b.y2, WHITE, prompt);
}

}  // namespace divebomb
