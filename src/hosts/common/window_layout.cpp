// The 4:3 frame of the window: integer scale with borders, or a fitted 4:3
// rectangle when the window is too small for 1x.
#include "hosts/common/window_layout.h"

#include <algorithm>
#include <cstdint>

namespace pc {
namespace {

constexpr int kFrameW = 640;
constexpr int kFrameH = 480;
constexpr int kDefaultScale = 2;
constexpr int kTitleBar = 40;  // room left for the window's decorations

}  // namespace

FrameRect FitFrame(int w, int h) {
  if (w <= 0 || h <= 0) return {};
  const int scale = std::min(w / kFrameW, h / kFrameH);
  FrameRect r;
  if (scale >= 1) {
    r.w = kFrameW * scale;
    r.h = kFrameH * scale;
  } else if (int64_t(w) * 3 <= int64_t(h) * 4) {
    r.w = w;
    r.h = std::max(1, w * 3 / 4);
  } else {
    r.h = h;
    r.w = std::max(1, h * 4 / 3);
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

int WindowScale(int requested, int usable_w, int usable_h) {
  if (requested > 0) return requested;
  for (int s = kDefaultScale; s > 1; --s)
    if (kFrameW * s <= usable_w && kFrameH * s + kTitleBar <= usable_h) return s;
  return 1;
}

}  // namespace pc
