// The closing step shared by the statement and help windows: the prompt over
// the window's bottom frame line, blinking on request, and the wait for Space.
#pragma once

#include <string_view>

namespace divebomb {

// Writes the prompt at (col, row) in `color` on the current background, with
// the blink bit when BlinkMode is set, then reads keys until a blank.
void PromptAndWaitForSpace(int col, int row, int color, std::string_view prompt);

}  // namespace divebomb
