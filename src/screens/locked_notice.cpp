// The notice of a test: the demonstration and the explanation, which show the
// exact answer, open only after the pupil's first hit.
#include "screens/locked_notice.h"

#include <array>

#include "lang/catalog.h"
#include "screens/window_screen.h"

namespace divebomb {

using namespace pc;

namespace {

// TRANSLATORS: the notice of a test when the pupil chooses the demonstration
// before a hit: its first line (the second follows). Room: 47 columns.
constexpr const char* kDemonstrationOpens = N_("Демонстрация откроется после");
// TRANSLATORS: the same for the physical explanation: its first line. Room: 47 columns.
constexpr const char* kExplanationOpens = N_("Физическое объяснение откроется после");
// TRANSLATORS: the notice of a test: its second line, after "... opens after".
// Room: 47 columns.
constexpr const char* kFirstHit = N_("вашего первого попадания в цель.");
// TRANSLATORS: the notice of a test: its last line, in yellow; "Краткое
// условие" is the menu's entry of that name. Room: 47 columns.
constexpr const char* kSolveFirst = N_("Сначала решите задачу сами (Краткое условие).");

}  // namespace

void ShowLockedNotice(Locked what) {
  const std::array<WindowLine, 3> lines{{
      {22, 11, WHITE, lang::Tr(what == Locked::Demonstration ? kDemonstrationOpens : kExplanationOpens).data()},
      {22, 12, WHITE, lang::Tr(kFirstHit).data()},
      {22, 13, YELLOW, lang::Tr(kSolveFirst).data()},
  }};
  // The full statement's window, in red.
  ShowWindowScreen({.x1 = 20, .y1 = 10, .x2 = 70, .y2 = 15, .background = RED, .lines = lines,
                    .prompt_col = 24, .prompt_row = 15, .prompt_color = LIGHTCYAN});
}

}  // namespace divebomb
