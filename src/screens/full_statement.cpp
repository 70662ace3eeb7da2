// The full wording of the problem in a blue window over the menu.
#include "screens/full_statement.h"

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

// TRANSLATORS: the full statement, in a window that grows with its longest
// line; break the lines yourself. Room: 56 columns and 13 lines.
constexpr const char* kStatement = N_(" Бомбардировщик пикирует под углом α с постоянной\n"
       "скоростью v и сбрасывает бомбу на высоте h.\n"
       " Найти расстояние s по горизонтали от точки сбро-\n"
       "са до цели.");

}  // namespace

void ShowFullStatement() {
  const std::vector<std::string> lines = SplitLines(Words(kStatement));
  const std::string prompt = Words(kContinuePrompt);
  // The prompt stands on the bottom frame from the fourth column of the inside.
  size_t width = prompt.size() + 4;
  for (const std::string& l : lines) width = std::max(width, l.size());
  const WindowBox b = FitWindow(20, 10, int(width), int(lines.size()));
  OpenWindow(int16_t(b.x1), int16_t(b.y1), int16_t(b.x2), int16_t(b.y2), BLUE);
  HideCursor();
  textcolor(WHITE);
  textbackground(BLUE);
  for (size_t i = 0; i < lines.size(); ++i) {
    gotoxy(b.x1 + 1, b.y1 + 1 + int(i));
    write(lines[i]);
  }
  PromptAndWaitForSpace(b.x1 + 4, b.y2, LIGHTCYAN, prompt);
}

}  // namespace divebomb
