// The main menu: eight entries in a framed magenta window, a blinking marker,
// a hint row, and the screen save around each entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/lesson.h"

namespace divebomb {

extern std::array<std::string, 8> MenuItems;  // in the code page, entries 1-8 at 0-7
extern std::array<std::string, 8> HelpLines;  // entry 4 names the exact answer
extern std::array<uint8_t, 8000> ScreenSave;

// Runs the menu until Esc or its last entry; the entries get the lesson by hand.
void MainMenu(Lesson& lesson);
void DrawMenu();
// The hint of the selected entry on row 25.
void ShowHint();
void Click();

}  // namespace divebomb
