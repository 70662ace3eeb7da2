// The full wording of the problem in a blue window over the menu, as wide and
// high as the wording in the pupil's language.
#include "screens/full_statement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "pc/colors.h"
#include "screens/window_screen.h"
#include "textui/window_fit.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

namespace {

// TRANSLATORS: the full statement, in a window that grows with its longest
// line; break the lines yourself. "α" shows as the alpha glyph. Room: 56
// columns and 13 lines.
constexpr const char* kStatement = N_(" Бомбардировщик пикирует под углом α с постоянной\n"
       "скоростью v и сбрасывает бомбу на высоте h.\n"
       " Найти расстояние s по горизонтали от точки сбро-\n"
       "са до цели.");

}  // namespace

void ShowFullStatement() {
  // In Russian the first and third lines fill the window's inside from edge to
  // edge: the window is the one of 20,10 to 70,15.
  const std::vector<std::string> texts = SplitLines(lang::Tr(kStatement));
  // The prompt stands on the bottom frame from the fourth column of the inside.
  size_t width = Words(kContinuePrompt).size() + 4;
  for (const std::string& t : texts) width = std::max(width, TextScreenBytes(t).size());
  const WindowBox b = FitWindow(20, 10, int(width), int(texts.size()));
  std::vector<WindowLine> lines;
  for (size_t i = 0; i < texts.size(); ++i)
    lines.push_back({b.x1 + 1, b.y1 + 1 + int(i), WHITE, texts[i].c_str()});
  ShowWindowScreen({.x1 = b.x1, .y1 = b.y1, .x2 = b.x2, .y2 = b.y2, .background = BLUE,
                    .lines = lines, .prompt_col = b.x1 + 4, .prompt_row = b.y2,
                    .prompt_color = LIGHTCYAN});
}

}  // namespace divebomb
