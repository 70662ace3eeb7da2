// The graphics device's state between calls: whether it is initialised, the
// last result, colour, fill style, the current point and the text style.
#pragma once

namespace pc {

struct GraphState {
  bool initialised = false;
  int result = 0;
  int color = 15;
  int fill_pattern = 1;
  int fill_color = 15;
  int cp_x = 0, cp_y = 0;  // the current point
  int font = 0, direction = 0, char_size = 1;
};

}  // namespace pc
