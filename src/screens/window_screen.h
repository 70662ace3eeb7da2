// The screens that show a text in a framed window over the menu (the full
// statement, help): the window, its lines, the prompt and the wait for Space.
#pragma once

#include <span>

#include "pc/colors.h"
#include "pc/text_state.h"
#include "textui/words.h"

namespace divebomb {

// One line of text (UTF-8, in the pupil's language) at a screen column and
// row, in a foreground colour on the window's background.
struct WindowLine {
  int col = 1, row = 1;
  int color = pc::WHITE;
  const char* text = "";
};

struct WindowScreen {
  int x1 = 1, y1 = 1, x2 = pc::kTextCols, y2 = pc::kTextRows;  // the frame, screen corners
  int background = pc::BLACK;
  std::span<const WindowLine> lines;
  int prompt_col = 1, prompt_row = 1;  // the prompt starts here, on the frame
  int prompt_color = pc::WHITE;        // with the blink bit in blink mode
};

// Opens the window, writes its lines in order and the prompt (kContinuePrompt,
// translated), then waits for Space. The window stays on the screen: the menu restores its own.
void ShowWindowScreen(const WindowScreen& screen);

}  // namespace divebomb
