// The box of a framed window sized by its text: the inside as wide and high as
// the text, at its usual corner while it fits 80 x 25 with its shadow.
#pragma once

namespace divebomb {

struct WindowBox {
  int x1, y1, x2, y2;  // the frame's corners, 1-based
};

// A window whose frame has its top-left corner at (x1, y1) and holds an inside
// of inner_w x inner_h cells; moved left and up as far as needed to keep the
// frame and its shadow (two columns right, one row below) on the screen.
WindowBox FitWindow(int x1, int y1, int inner_w, int inner_h);

}  // namespace divebomb
