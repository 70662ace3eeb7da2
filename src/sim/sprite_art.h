// The bomber and the bomb as vector art: shapes in the aircraft's own frame
// sampled at pixel centres into small pictures of colour numbers.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace divebomb::sprite_art {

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
// The bomb falling nose first at `degrees` below the horizon.
Art Bomb(double degrees);

// The bomber's poses in the run: level, diving at `degrees` below the horizon
// and climbing away at `degrees`. The centres keep the aircraft where it was at
// both hand-overs (the dive's corner lies 7 columns left of the level plane's).
Pose LevelPose();
Pose DivePose(double degrees);
Pose ClimbPose(double degrees);

// A sprite as two image blocks in getimage's layout: the mask keeps the scene
// (15) where the art is clear and blanks it (0) under the art; the image adds
// the art's colours there.
struct Blocks {
  std::vector<uint8_t> mask, image;
};
Blocks BlocksOf(const Art& art);

}  // namespace divebomb::sprite_art
