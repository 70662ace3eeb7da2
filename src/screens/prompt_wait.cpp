// Prompt and wait for Space, for the framed text windows over the menu.
#include "screens/prompt_wait.h"

#include "pc/colors.h"
#include "pc/console.h"
#include "state/globals.h"

namespace divebomb {

using namespace pc;

void PromptAndWaitForSpace(int col, int row, int color, std::string_view prompt) {
  gotoxy(col, row);
  textcolor(BlinkMode ? color + BLINK : color);
  write(prompt);
  // Only the blank ends the window; every other key, extended keys' second
  // code included, is dropped.
  while (readkey() != ' ') {
  }
}

}  // namespace divebomb
