// The help window: the program's keys and its version, in brown over the menu,
// widened where the pupil's language needs it.
#include "screens/help_screen.h"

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

// TRANSLATORS: the keys on the help screen, a line each, set from the left of
// the window's inside as you align them; the arrows are the display's
// characters. Room: 4 lines of 76 columns.
constexpr const char* kKeys = N_("             [↑], [↓] - Перемещение по меню\n"
       "               [ENTER] - Выбор пункта меню\n"
       "        [ПРОБЕЛ] - Переход от одной картинки к другой\n"
       "           [ESC] - В меню - выход из программы");
// TRANSLATORS: the version line of the help screen, centred. Room: 76 columns.
constexpr const char* kVersion = N_("Версия 2.1 от 20/05/96");
// TRANSLATORS: the help screen's line below the version that credits the
// translation; %s is the translator your catalogue's header names
// (Last-Translator). Russian, the source, shows none. Room: 76 columns.
constexpr const char* kTranslation = N_("Перевод: %s");
// The inside of the window of 10,8 to 70,18: the keys from its second row, the
// version in its seventh.
constexpr int kInnerWidth = 59, kInnerHeight = 9;
constexpr size_t kKeyLines = 4;

}  // namespace

void ShowHelp() {
  std::vector<std::string> texts = SplitLines(lang::Tr(kKeys));
  texts.resize(kKeyLines);
  const std::string version(lang::Tr(kVersion));
  const std::string_view translator = lang::CurrentTranslator();
  const std::string credit = translator.empty() ? "" : lang::Fill(lang::Tr(kTranslation), {translator});
  // The prompt stands on the bottom frame from the fourteenth column of the inside.
  size_t width = std::max({size_t(kInnerWidth), TextScreenBytes(version).size(),
                           TextScreenBytes(credit).size(), Words(kContinuePrompt).size() + 14});
  for (const std::string& t : texts) width = std::max(width, TextScreenBytes(t).size());
  const WindowBox b = FitWindow(10, 8, int(width), kInnerHeight);
  // Centred, written with its leading blanks, which take the line's colour too.
  texts.push_back(std::string((width - TextScreenBytes(version).size() + 1) / 2, ' ') + version);
  std::vector<WindowLine> lines;
  for (size_t i = 0; i < kKeyLines; ++i)
    lines.push_back({b.x1 + 1, b.y1 + 2 + int(i), WHITE, texts[i].c_str()});
  lines.push_back({b.x1 + 1, b.y1 + 7, YELLOW, texts[kKeyLines].c_str()});
  const std::string credit_line =
      std::string((width - TextScreenBytes(credit).size() + 1) / 2, ' ') + credit;
  if (!credit.empty()) lines.push_back({b.x1 + 1, b.y1 + 8, LIGHTGRAY, credit_line.c_str()});
  ShowWindowScreen({.x1 = b.x1, .y1 = b.y1, .x2 = b.x2, .y2 = b.y2, .background = BROWN,
                    .lines = lines, .prompt_col = b.x1 + 14, .prompt_row = b.y2,
                    .prompt_color = WHITE});
}

}  // namespace divebomb
