// The sheet's diagram: ground and axes, the bomb's path from the equations of
// motion to scale, the target, the dive with the plane, the velocity and its parts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "pictures/physics_sheet.h"
#include "pictures/sheet_pen.h"
#include "pc/graph.h"
#include "pc/narrow.h"
#include "sim/variant.h"

namespace divebomb {

using namespace sheet;

namespace {

constexpr int kOriginX = 96, kGroundY = 288;
// Heights up to 200 pixels, the target at most 170 pixels right of the origin:
// 5000 m of height to 200 pixels for the fixed problem.
constexpr double kMaxHeightPx = 200, kMaxDistancePx = 170;

int Round(double v) { return pc::Narrow<int>(std::lround(v)); }

struct Scale {
  double px_per_m;
  int X(double metres) const { return kOriginX + Round(metres * px_per_m); }
  int Y(double metres) const { return kGroundY - Round(metres * px_per_m); }
};

// The bomber seen from the side, nose down along the dive, its nose at
// (nose_x, nose_y); u runs from the nose backwards, w towards its back.
void DrawPlane(int nose_x, int nose_y, double alpha) {
  const double hx = std::cos(alpha), hy = std::sin(alpha);  // towards the nose
  const double bx = hy, by = -hx;                           // towards its back
  constexpr double k = 1.1;
  auto at = [&](double u, double w) {
    return pc::PointType{pc::Narrow<int16_t>(Round(nose_x - k * u * hx + k * w * bx)),
                         pc::Narrow<int16_t>(Round(nose_y - k * u * hy + k * w * by))};
  };
  auto poly = [&](std::vector<std::pair<double, double>> uw, int fill) {
    std::vector<pc::PointType> p;
    for (auto [u, w] : uw) p.push_back(at(u, w));
    pc::setcolor(kInk);
    pc::setfillstyle(pc::SOLID_FILL, fill);
    pc::fillpoly(int(p.size()), p.data());
  };
  poly({{44, 2}, {52, 13}, {57, 13}, {54, 1}}, kPlane);  // fin
  poly({{0, 0}, {4, 4}, {18, 5}, {40, 4}, {53, 2}, {54, -1}, {40, -4}, {18, -5}, {4, -4}},
       kPlane);                                          // fuselage
  poly({{16, 4}, {20, 8}, {28, 8}, {32, 4}}, kGlass);    // canopy
  poly({{16, -1}, {34, -1}, {38, -4}, {20, -4}}, kLight);  // wing
  poly({{46, 0}, {55, 0}, {56, -2}, {47, -2}}, kLight);  // tailplane
  const pc::PointType a = at(-1, -8), b = at(-1, 8);     // propeller
  pc::setcolor(kInk);
  pc::line(a.x, a.y, b.x, b.y);
}

void DrawTarget(int x, int ground_y) {
  pc::setfillstyle(pc::SOLID_FILL, kTarget);
  pc::bar(x - 6, ground_y - 10, x + 6, ground_y - 1);
  Frame(x - 6, ground_y - 10, x + 6, ground_y - 1, kInk);
  using pc::Narrow;
  const pc::PointType roof[3] = {{Narrow<int16_t>(x - 8), Narrow<int16_t>(ground_y - 10)},
                                 {Narrow<int16_t>(x), Narrow<int16_t>(ground_y - 17)},
                                 {Narrow<int16_t>(x + 8), Narrow<int16_t>(ground_y - 10)}};
  pc::setcolor(kInk);
  pc::setfillstyle(pc::SOLID_FILL, kGround);
  pc::fillpoly(3, roof);
}

// What the four pieces share: the problem's motion, the scale that fits the
// path on the sheet, the point of release and the target's column.
struct Geometry {
  double v, h, g, alpha;
  double vc, vs;  // the velocity's parts along the axes
  double t_fall;
  Scale sc;
  int rx, ry;  // the point of release
  int target_x;
  int angle_deg;  // alpha as the pupil reads it

  static Geometry Of(const Problem& p) {
    Geometry d{};
    d.v = p.speed;
    d.h = p.height;
    d.g = kGravity;
    d.alpha = AngleRadians(p);
    d.vc = d.v * std::cos(d.alpha);
    d.vs = d.v * std::sin(d.alpha);
    d.t_fall = (std::sqrt(d.vs * d.vs + 2 * d.g * d.h) - d.vs) / d.g;
    d.sc = Scale{std::min(kMaxHeightPx / d.h, kMaxDistancePx / (d.vc * d.t_fall))};
    d.rx = kOriginX;
    d.ry = kGroundY - pc::Narrow<int>(d.h * d.sc.px_per_m);
    d.target_x = d.sc.X(d.vc * d.t_fall);
    d.angle_deg = p.angle;
    return d;
  }
  // The bomb's point at time t of its fall.
  int PathX(double t) const { return sc.X(vc * t); }
  int PathY(double t) const { return sc.Y(h - vs * t - g * t * t / 2); }
};

// Ground with hatching, and the axes from the origin under the release point;
// the height, left of the y axis.
void DrawGroundAndAxes(const Geometry& d) {
  pc::setcolor(kGround);
  pc::line(8, kGroundY, 292, kGroundY);
  pc::line(8, kGroundY + 1, 292, kGroundY + 1);
  pc::setcolor(kLight);
  for (int x = 10; x < 290; x += 7) pc::line(x, kGroundY + 7, x + 5, kGroundY + 2);
  Arrow(d.rx, kGroundY, 290, kGroundY, kGrey, false);
  Text(282, kGroundY - 12, "x", kInk);
  Arrow(d.rx, kGroundY, d.rx, 58, kGrey, false);
  Text(d.rx + 6, 56, "y", kInk);
  Text(d.rx - 12, kGroundY + 5, "0", kInk);

  DashedLine(d.rx - 52, d.ry, d.rx - 2, d.ry, kGrey);
  Dimension(d.rx - 40, d.ry + 1, d.rx - 40, kGroundY - 1, kInk);
  Text(d.rx - 54, (d.ry + kGroundY) / 2 - 4, "h", kInk);
}

// The bomb's path from the equations of motion, the target at its end, and
// the bomb on its way, falling with the acceleration g.
void DrawBombPath(const Geometry& d) {
  pc::setcolor(kPath);
  int px = d.rx, py = d.ry;
  for (int k = 1; k <= 400; ++k) {
    const double t = d.t_fall * k / 400;
    const int x = d.PathX(t), y = d.PathY(t);
    pc::line(px, py, x, y);
    pc::line(px + 1, py, x + 1, y);
    px = x;
    py = y;
  }
  DrawTarget(d.target_x, kGroundY);
  const double t = d.t_fall * 0.6;
  const int bx = d.PathX(t) + 1, by = d.PathY(t);
  pc::setcolor(kInk);
  pc::setfillstyle(pc::SOLID_FILL, kInk);
  pc::fillellipse(bx, by, 3, 3);
  Arrow(bx - 12, by - 4, bx - 12, by + 20, kGrey, false);
  Text(bx - 24, by + 10, "g", kInk);
}

// The distance s along the ground.
void DrawDistance(const Geometry& d) {
  pc::setcolor(kGrey);
  pc::line(d.rx, kGroundY + 3, d.rx, kGroundY + 14);
  pc::line(d.target_x, kGroundY + 3, d.target_x, kGroundY + 14);
  Dimension(d.rx + 1, kGroundY + 11, d.target_x - 1, kGroundY + 11, kInk);
  pc::setfillstyle(pc::SOLID_FILL, kPaper);
  const int sx = (d.rx + d.target_x) / 2 - 4;
  pc::bar(sx - 2, kGroundY + 7, sx + 9, kGroundY + 15);
  Text(sx, kGroundY + 8, "s", kInk);
}

// The dive: the plane's path before the release, the plane, the velocity of
// plane and bomb at the release, and its parts along the axes. Distances
// along the dive are given as their horizontal parts at 45 degrees.
void DrawDive(const Geometry& d) {
  const int rx = d.rx, ry = d.ry;
  const double ca = std::cos(d.alpha), sa = std::sin(d.alpha);
  const auto along = [&](double at45) { return at45 * std::numbers::sqrt2; };
  DashedLine(rx - Round(along(112) * ca), ry - Round(along(112) * sa), rx - Round(along(60) * ca),
             ry - Round(along(60) * sa), kGrey);
  DrawPlane(rx - Round(along(9) * ca), ry - Round(along(9) * sa), d.alpha);
  // The velocity arrow keeps clear of the ground.
  const int len = std::min(90, pc::Narrow<int>((kGroundY - 14 - ry) / sa));
  const int vx = rx + Round(len * ca);
  const int vy = ry + Round(len * sa);
  DashedLine(rx, ry, vx + 24, ry, kGrey);
  Arrow(rx, ry, vx, ry, kParts, false);
  Arrow(vx, ry, vx, vy, kParts, false);
  Arrow(rx, ry, vx, vy, kVelocity);
  // "v" above the arrow's middle; left of it where a steep arrow would put it
  // on the vertical part.
  const int mid_x = rx + Round(len * ca / 2), mid_y = ry + Round(len * sa / 2);
  if (d.angle_deg <= 50)
    Text(mid_x + 15, mid_y - 12, "v", kVelocity);
  else
    Text(mid_x - 14, mid_y - 4, "v", kVelocity);
  Text(vx + 6, ry + Round(len * sa / 2) - 2, "v·sin α", kParts);
  Text(rx + 12, ry - 13, "v·cos α", kParts);
  // The angle α between the horizon and the velocity.
  for (int k = 0; k <= 90; ++k) {
    const double a = d.alpha * k / 90;
    pc::putpixel(rx + Round(24 * std::cos(a)), ry + Round(24 * std::sin(a)), kInk);
  }
  Text(rx + 27, ry + 3, "α", kInk);
}

}  // namespace

void DrawPhysicsDiagram(const Problem& p) {
  const Geometry d = Geometry::Of(p);
  DrawGroundAndAxes(d);
  DrawBombPath(d);
  DrawDistance(d);
  DrawDive(d);
}

}  // namespace divebomb
