// The main menu: its entries in a framed magenta window, a blinking marker,
// a hint row, and the screen save around each entry.
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// Runs the menu until Esc or its last entry; the entries get the lesson by hand.
void MainMenu(Lesson& lesson);

}  // namespace divebomb
