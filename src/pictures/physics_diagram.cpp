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
#include "sim/variant.h"

namespace divebomb {

using namespace sheet;

namespace {

constexpr int kOriginX = 96, kGroundY = 288;
// Heights up to 200 pixels, the target at most 170 pixels right of the origin:
// 5000 m of height to 200 pixels for the fixed problem.
constexpr double kMaxHeightPx = 200, kMaxDistancePx = 170;

int Round(double v) { return int(std::lround(v)); }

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
    return pc::PointType{int16_t(Round(nose_x - k * u * hx + k * w * bx)),
                         int16_t(Round(nose_y - k * u * hy + k * w * by))};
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
  const pc::PointType roof[3] = {{int16_t(x - 8), int16_t(ground_y - 10)},
                                 {int16_t(x), int16_t(ground_y - 17)},
                                 {int16_t(x + 8), int16_t(ground_y - 10)}};
  pc::setcolor(kInk);
  pc::setfillstyle(pc::SOLID_FILL, kGround);
  pc::fillpoly(3, roof);
}

}  // namespace

void DrawPhysicsDiagram(const Problem& p) {
  const double v = p.speed, h = p.height, g = kGravity, alpha = AngleRadians(p);
  const double vc = v * std::cos(alpha), vs = v * std::sin(alpha);
  const double t_fall = (std::sqrt(vs * vs + 2 * g * h) - vs) / g;
  const Scale sc{std::min(kMaxHeightPx / h, kMaxDistancePx / (vc * t_fall))};
  const int rx = kOriginX, ry = kGroundY - int(h * sc.px_per_m);  // the point of release
  const int target_x = sc.X(vc * t_fall);

  // Ground with hatching, and the axes from the origin under the release point.
  pc::setcolor(kGround);
  pc::line(8, kGroundY, 292, kGroundY);
  pc::line(8, kGroundY + 1, 292, kGroundY + 1);
  pc::setcolor(kLight);
  for (int x = 10; x < 290; x += 7) pc::line(x, kGroundY + 7, x + 5, kGroundY + 2);
  Arrow(rx, kGroundY, 290, kGroundY, kGrey, false);
  Text(282, kGroundY - 12, "x", kInk);
  Arrow(rx, kGroundY, rx, 58, kGrey, false);
  Text(rx + 6, 56, "y", kInk);
  Text(rx - 12, kGroundY + 5, "0", kInk);

  // The height, left of the y axis.
  DashedLine(rx - 52, ry, rx - 2, ry, kGrey);
  Dimension(rx - 40, ry + 1, rx - 40, kGroundY - 1, kInk);
  Text(rx - 54, (ry + kGroundY) / 2 - 4, "h", kInk);

  // The bomb's path from the equations of motion, the target at its end.
  pc::setcolor(kPath);
  int px = rx, py = ry;
  for (int k = 1; k <= 400; ++k) {
    const double t = t_fall * k / 400;
    const int x = sc.X(vc * t), y = sc.Y(h - vs * t - g * t * t / 2);
    pc::line(px, py, x, y);
    pc::line(px + 1, py, x + 1, y);
    px = x;
    py = y;
  }
  DrawTarget(target_x, kGroundY);
  {
    // The bomb on its way, falling with the acceleration g.
    const double t = t_fall * 0.6;
    const int bx = sc.X(vc * t) + 1, by = sc.Y(h - vs * t - g * t * t / 2);
    pc::setcolor(kInk);
    pc::setfillstyle(pc::SOLID_FILL, kInk);
    pc::fillellipse(bx, by, 3, 3);
    Arrow(bx - 12, by - 4, bx - 12, by + 20, kGrey, false);
    Text(bx - 24, by + 10, "g", kInk);
  }

  // The distance s along the ground.
  pc::setcolor(kGrey);
  pc::line(rx, kGroundY + 3, rx, kGroundY + 14);
  pc::line(target_x, kGroundY + 3, target_x, kGroundY + 14);
  Dimension(rx + 1, kGroundY + 11, target_x - 1, kGroundY + 11, kInk);
  pc::setfillstyle(pc::SOLID_FILL, kPaper);
  const int sx = (rx + target_x) / 2 - 4;
  pc::bar(sx - 2, kGroundY + 7, sx + 9, kGroundY + 15);
  Text(sx, kGroundY + 8, "s", kInk);

  // The dive: the plane's path before the release, the plane, the velocity of
  // plane and bomb at the release, and its parts along the axes. Distances
  // along the dive are given as their horizontal parts at 45 degrees.
  const double ca = std::cos(alpha), sa = std::sin(alpha);
  const auto along = [&](double at45) { return at45 * std::numbers::sqrt2; };
  DashedLine(rx - Round(along(112) * ca), ry - Round(along(112) * sa), rx - Round(along(60) * ca),
             ry - Round(along(60) * sa), kGrey);
  DrawPlane(rx - Round(along(9) * ca), ry - Round(along(9) * sa), alpha);
  // The velocity arrow keeps clear of the ground.
  const int len = std::min(90, int((kGroundY - 14 - ry) / sa));
  const int vx = rx + Round(len * ca);
  const int vy = ry + Round(len * sa);
  DashedLine(rx, ry, vx + 24, ry, kGrey);
  Arrow(rx, ry, vx, ry, kParts, false);
  Arrow(vx, ry, vx, vy, kParts, false);
  Arrow(rx, ry, vx, vy, kVelocity);
  // "v" above the arrow's middle; left of it where a steep arrow would put it
  // on the vertical part.
  const int mid_x = rx + Round(len * ca / 2), mid_y = ry + Round(len * sa / 2);
  if (p.angle <= 50)
    Text(mid_x + 15, mid_y - 12, "v", kVelocity);
  else
    Text(mid_x - 14, mid_y - 4, "v", kVelocity);
  Text(vx + 6, ry + Round(len * sa / 2) - 2, "v·sin α", kParts);
  Text(rx + 12, ry - 13, "v·cos α", kParts);
  // The angle α between the horizon and the velocity.
  for (int k = 0; k <= 90; ++k) {
    const double a = alpha * k / 90;
    pc::putpixel(rx + Round(24 * std::cos(a)), ry + Round(24 * std::sin(a)), kInk);
  }
  Text(rx + 27, ry + 3, "α", kInk);
}

}  // namespace divebomb
