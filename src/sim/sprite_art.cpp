// The sprites' shapes: polygons and ellipses in the body frame, painted with
// an outline where they meet the clear scene.
#include "sim/sprite_art.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "pc/colors.h"

namespace divebomb::sprite_art {

using enum pc::Color;

namespace {

// A region of the body frame: a borrowed test of points (u, v), one plain
// call per test (no copies, no allocation: the shapes live as long as the call
// that paints them).
class Region {
 public:
  template <class F>
  Region(const F& f)  // NOLINT: any test of (u, v) is a region
      : shape_(&f), test_([](const void* s, double u, double v) { return (*static_cast<const F*>(s))(u, v); }) {}
  bool operator()(double u, double v) const { return test_(shape_, u, v); }

 private:
  const void* shape_;
  bool (*test_)(const void*, double, double);
};

struct Pt {
  double u, v;
};

struct Polygon {
  Polygon(std::initializer_list<Pt> points) : poly(points) {}
  std::vector<Pt> poly;
  bool operator()(double u, double v) const {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Pt& a = poly[i];
      const Pt& b = poly[j];
      if ((a.v > v) != (b.v > v) && u < a.u + (v - a.v) * (b.u - a.u) / (b.v - a.v)) in = !in;
    }
    return in;
  }
};

struct Ellipse {
  Ellipse(double u, double v, double radius_u, double radius_v) : cu(u), cv(v), ru(radius_u), rv(radius_v) {}
  double cu, cv, ru, rv;
  bool operator()(double u, double v) const {
    const double a = (u - cu) / ru, b = (v - cv) / rv;
    return a * a + b * b <= 1.0;
  }
};

struct And {
  And(Region first, Region second) : a(first), b(second) {}
  Region a, b;
  bool operator()(double u, double v) const { return a(u, v) && b(u, v); }
};

// Paints the pixels whose centres lie in the region; with an edge colour, the
// region's pixels next to one outside it (left, right, above, below) take it.
void Paint(Art& art, const Pose& pose, const Region& region, int fill, int edge = kClear) {
  auto inside = [&](int x, int y) {
    return region(pose.U(x + 0.5, y + 0.5), pose.V(x + 0.5, y + 0.5));
  };
  for (int y = 0; y < art.h; ++y)
    for (int x = 0; x < art.w; ++x) {
      if (!inside(x, y)) continue;
      const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      art.Set(x, y, border && edge != kClear ? edge : fill);
    }
}

// Gives every clear pixel beside a drawn one (left, right, above, below) the
// colour: a dark rim that keeps the silhouette apart from sky and cloud alike.
void Outline(Art& art, int colour) {
  const Art before = art;
  for (int y = 0; y < art.h; ++y)
    for (int x = 0; x < art.w; ++x)
      if (before.Get(x, y) == kClear &&
          (before.Get(x - 1, y) != kClear || before.Get(x + 1, y) != kClear ||
           before.Get(x, y - 1) != kClear || before.Get(x, y + 1) != kClear))
        art.Set(x, y, colour);
}

// Stamps a small upright pattern ('#' the colour, anything else untouched) with
// its centre where the body point (u, v) falls.
void Stamp(Art& art, const Pose& pose, double u, double v, std::initializer_list<std::string_view> rows,
           int colour) {
  const int h = int(rows.size());
  const int w = int(rows.begin()->size());
  const int x0 = pose.X(u, v) - w / 2, y0 = pose.Y(u, v) - h / 2;
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < w; ++x)
      if (row[size_t(x)] == '#') art.Set(x0 + x, y0 + y, colour);
    ++y;
  }
}

}  // namespace

// The bomber, a single-engined two-seater in green with grey undersides and a
// red star, nose towards +u; about 30 pixels from tail to propeller.
Art Bomber(const Pose& pose) {
  Art art(36, 38);
  const Polygon fuselage({{-15, 1.2}, {-9, 2.4}, {-4, 3.2}, {7, 3.4}, {10.5, 3.0}, {12.6, 2.0},
                                   {13.0, 0.5}, {13.0, -2.0}, {11.5, -3.4}, {5, -4.2}, {-3, -4.0},
                                   {-9, -2.2}, {-15, -0.2}});
  const Polygon fin({{-15.2, 0.6}, {-15.6, 6.0}, {-14.8, 8.4}, {-12.8, 9.0}, {-11.4, 7.8},
                              {-10.6, 4.5}, {-9.0, 2.4}});
  // The fuselage and fin in green, lit from above, the belly grey.
  Paint(art, pose, fin, GREEN);
  Paint(art, pose, fuselage, GREEN);
  Paint(art, pose, And(fuselage, [&](double u, double v) { return !fuselage(u, v + 1.1); }), LIGHTGREEN);
  Paint(art, pose, And(fin, [&](double u, double v) { return !fin(u + 1.0, v + 0.6) && v > 2.8; }),
        LIGHTGREEN);
  Paint(art, pose, And(fuselage, [](double, double v) { return v < -2.6; }), LIGHTGRAY);
  // Tailplane, seen edge on.
  Paint(art, pose, Ellipse(-12.3, 0.6, 3.6, 1.05), GREEN, DARKGRAY);
  // The engine cowling with its front ring.
  Paint(art, pose, And(fuselage, [](double u, double) { return u > 10.0; }), DARKGRAY);
  Paint(art, pose, And(fuselage, [](double u, double v) { return u > 11.0 && u < 12.2 && v > -2.4 && v < 2; }),
        LIGHTGRAY);
  // The long glazed canopy of pilot and gunner, the pilot in his helmet.
  const Polygon canopy({{-5.0, 2.8}, {-3.2, 6.0}, {5.0, 6.4}, {8.6, 3.0}});
  Paint(art, pose, canopy, LIGHTCYAN, DARKGRAY);
  Paint(art, pose, And(canopy, [](double u, double) { return std::fabs(u - 0.8) < 0.55; }), DARKGRAY);
  Paint(art, pose, Ellipse(3.6, 4.3, 1.2, 1.2), BROWN);
  // The near wing, seen a little from below.
  Paint(art, pose, Polygon({{-5.5, -2.6}, {-3.6, -4.8}, {7, -5.6}, {9.6, -4.4}, {8.8, -2.8}, {-3, -2.2}}),
        LIGHTGRAY, DARKGRAY);
  Outline(art, DARKGRAY);
  // The red spinner and the blur of the propeller.
  Paint(art, pose, Ellipse(14.8, -0.5, 0.85, 8.2), LIGHTGRAY);
  Paint(art, pose, And(Ellipse(14.8, -0.5, 0.85, 8.2), [](double, double v) { return std::fabs(v + 0.5) > 6.4; }),
        DARKGRAY);
  Paint(art, pose, Ellipse(13.8, -0.5, 1.5, 1.4), LIGHTRED);
  // The red star on the fin and a glint on the canopy.
  Stamp(art, pose, -13.0, 5.2, {"..#..", ".###.", "#####", ".###.", ".#.#."}, RED);
  Stamp(art, pose, 6.0, 4.0, {"#"}, WHITE);
  return art;
}

// The file's poses; 45 degrees uses the exact diagonal so that the default
// sprites come out as they always have.
Pose LevelPose() { return Pose{17.0, 18.5, 1.0, 0.0}; }

Pose DivePose(double degrees) {
  if (degrees == 45) return Pose{19.0, 19.0, kDiag, kDiag};
  const double a = degrees * std::numbers::pi / 180;
  return Pose{19.0, 19.0, std::cos(a), std::sin(a)};
}

Pose ClimbPose(double degrees) {
  if (degrees == 45) return Pose{18.5, 19.5, kDiag, -kDiag};
  const double a = degrees * std::numbers::pi / 180;
  return Pose{18.5, 19.5, std::cos(a), -std::sin(a)};
}

namespace {

// Two pixels a byte, the left one in the high nibble; the header holds the
// width and height less one, little-endian.
std::vector<uint8_t> Block(const Art& art, int (*colour)(int)) {
  const int row_bytes = (art.w + 1) / 2;
  std::vector<uint8_t> b(4 + size_t(row_bytes) * size_t(art.h), 0);
  b[0] = uint8_t((art.w - 1) & 0xFF);
  b[1] = uint8_t((art.w - 1) >> 8);
  b[2] = uint8_t((art.h - 1) & 0xFF);
  b[3] = uint8_t((art.h - 1) >> 8);
  for (int y = 0; y < art.h; ++y)
    for (int x = 0; x < art.w; ++x) {
      const auto c = uint8_t(colour(art.Get(x, y)) & 0x0F);
      b[4 + size_t(y) * size_t(row_bytes) + size_t(x / 2)] |= x % 2 == 0 ? uint8_t(c << 4) : c;
    }
  return b;
}

}  // namespace

Blocks BlocksOf(const Art& art) {
  return {Block(art, [](int c) { return c == kClear ? int(WHITE) : int(BLACK); }),
          Block(art, [](int c) { return c == kClear ? int(BLACK) : c; })};
}

namespace {

// The bomb falls nose first along its path: dark grey with a yellow band, a red
// fuse and box fins. Its tail comes close to the sprite's corner, where the
// trail ends.
Art BombAt(const Pose& pose) {
  Art art(21, 21);
  const auto body = [](double u, double v) {
    double r;
    if (u > 8.6 || u < -7.0) return false;
    if (u > 2)
      r = 3.0 * std::sqrt(1 - (u - 2) * (u - 2) / (6.6 * 6.6));
    else if (u < -3)
      r = 3.0 - (-3 - u) * 0.6;
    else
      r = 3.0;
    return std::fabs(v) <= r;
  };
  const Polygon fins({{-5.5, 1.0}, {-9.2, 4.3}, {-10.9, 4.3}, {-10.9, -4.3}, {-9.2, -4.3}, {-5.5, -1.0}});
  Paint(art, pose, fins, DARKGRAY);
  Paint(art, pose, And(fins, [](double u, double) { return u < -9.9; }), LIGHTGRAY);
  Paint(art, pose, body, DARKGRAY);
  Paint(art, pose, And(body, [&](double u, double v) { return !body(u, v + 1.3) && u < 7; }), LIGHTGRAY);
  Paint(art, pose, And(body, [](double u, double) { return u > -2.4 && u < -1.1; }), YELLOW);
  Paint(art, pose, And(body, [](double u, double) { return u > 7.4; }), LIGHTRED);
  return art;
}

}  // namespace

// As drawn for the files: a little steeper than 45 degrees.
Art Bomb() { return BombAt(Pose{10.5, 11.4, 0.6428, 0.7660}); }

Art Bomb(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return BombAt(Pose{10.5, 11.4, std::cos(a), std::sin(a)});
}

}  // namespace divebomb::sprite_art
