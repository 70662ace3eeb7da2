// The bomber and the bomb as vector art: shapes in the aircraft's own frame
// sampled at pixel centres into small pictures of colour numbers.
#pragma once

#include <cmath>
#include <vector>

namespace sprite_art {

// Sprites are drawn as shapes in the aircraft's own frame and sampled at pixel
// centres, so the level, diving and climbing bomber are one and the same
// machine turned through 45 degrees.

constexpr int kClear = -1;  // the scene shows through

// A small picture as colour numbers.
struct Art {
  Art(int width, int height) : w(width), h(height), px(size_t(width) * height, kClear) {}
  int Get(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? kClear : px[size_t(y) * w + x];
  }
  void Set(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = c;
  }
  int w, h;
  std::vector<int> px;
};

// The body frame: u runs from tail to nose, v from belly to back, in pixels.
// (hx, hy) is the nose direction on the screen, whose rows grow downwards; the
// back then points to (hy, -hx).
struct Pose {
  double cx, cy, hx, hy;
  double U(double x, double y) const { return (x - cx) * hx + (y - cy) * hy; }
  double V(double x, double y) const { return (x - cx) * hy - (y - cy) * hx; }
  int X(double u, double v) const { return int(std::floor(cx + u * hx + v * hy)); }
  int Y(double u, double v) const { return int(std::floor(cy + u * hy - v * hx)); }
};

// sqrt is exact to the last bit everywhere, unlike sin and cos.
inline const double kDiag = std::sqrt(0.5);

// The bomber, a single-engined two-seater in green with grey undersides and a
// red star, nose towards +u; about 30 pixels from tail to propeller.
Art Bomber(const Pose& pose);
// The bomb, falling nose first, a little steeper than 45 degrees.
Art Bomb();

}  // namespace sprite_art
