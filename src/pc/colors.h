// The sixteen standard colour numbers of the text and graphics modes.
#pragma once

namespace pc {
enum Color : int {
  BLACK = 0, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
  DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
constexpr int BLINK = 128;
}  // namespace pc
