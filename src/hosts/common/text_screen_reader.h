// The text screen read as a screen reader would: the framed windows from the
// video memory, the highlighted entry of a window, and the status line.
#pragma once

#include <string>
#include <vector>

#include "pc/machine.h"

namespace pc {

struct TextWindow {
  int left = 0, top = 0, right = 0, bottom = 0;  // the frame's corners, 0-based cells
  std::string title;                 // the text in the top border
  std::vector<std::string> lines;    // the non-blank lines inside, trimmed
  std::string footer;                // the text in the bottom border
  int selected = -1;                 // index into lines of the highlighted line, or -1
  bool framed = true;                // false: the screen's lines, with no window drawn
  std::vector<int> indent;           // each line's blank cells before its text, inside the frame
};

struct TextScreenParts {
  // The windows whose double frame is whole (none lies over them), in reading
  // order. Without any, one window of the screen's non-blank lines.
  std::vector<TextWindow> windows;
  std::string status;  // the bottom line outside every window, when it holds text
};

// All UTF-8. Frame and shade characters are left out, runs of blanks become
// one, a title spelt out letter by letter ("М Е Н Ю") is joined, and glyphs
// that the program redrew read as it named them. On a screen without windows,
// text set apart on its row by a wide gap is a line of its own, and the text
// flush with the right edge (a label in the corner) is read before the rest
// of its row.
TextScreenParts ReadTextScreen(const Machine& m);

}  // namespace pc
