// Placing a window sized by its text on the 80 x 25 screen.
#include "textui/window_fit.h"

#include <algorithm>

namespace divebomb {

namespace {
constexpr int kLastFrameCol = 78;  // the shadow takes columns 79 and 80
constexpr int kLastFrameRow = 24;  // and row 25 under the frame
}  // namespace

WindowBox FitWindow(int x1, int y1, int inner_w, int inner_h) {
  WindowBox b;
  b.x1 = std::max(1, std::min(x1, kLastFrameCol - inner_w - 1));
  b.y1 = std::max(1, std::min(y1, kLastFrameRow - inner_h - 1));
  b.x2 = b.x1 + inner_w + 1;
  b.y2 = b.y1 + inner_h + 1;
  return b;
}

}  // namespace divebomb
