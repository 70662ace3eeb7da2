// The notice of a test: the demonstration and the explanation, which show the
// exact answer, open only after the pupil's first hit.
#include "screens/locked_notice.h"

#include "screens/window_screen.h"

namespace divebomb {

using namespace pc;

namespace {

constexpr WindowLine kDemonstrationLines[] = {
    {22, 11, WHITE, "Демонстрация откроется после"},
    {22, 12, WHITE, "вашего первого попадания в цель."},
    {22, 13, YELLOW, "Сначала решите задачу сами (Краткое условие)."},
};
constexpr WindowLine kExplanationLines[] = {
    {22, 11, WHITE, "Физическое объяснение откроется после"},
    {22, 12, WHITE, "вашего первого попадания в цель."},
    {22, 13, YELLOW, "Сначала решите задачу сами (Краткое условие)."},
};

// The full statement's window, in red.
constexpr WindowScreen Screen(std::span<const WindowLine> lines) {
  return {.x1 = 20, .y1 = 10, .x2 = 70, .y2 = 15, .background = RED, .lines = lines,
          .prompt_col = 24, .prompt_row = 15, .prompt_color = LIGHTCYAN};
}

}  // namespace

void ShowLockedNotice(Locked what) {
  ShowWindowScreen(Screen(what == Locked::Demonstration ? std::span<const WindowLine>(kDemonstrationLines)
                                                        : std::span<const WindowLine>(kExplanationLines)));
}

}  // namespace divebomb
