// The lab's layer: whole seconds of the flight's clock marked along each path
// (found between two samples from their points and velocities, which is exact
// for motion under constant acceleration), the bomb's velocity, the readout.
#include "hosts/common/lab_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hosts/common/lab_canvas.h"
#include "pc/cp866.h"
#include "pc/fixed.h"

namespace pc {

namespace {

constexpr uint32_t kMarkRgb = 0x000000, kLabelRgb = 0x000000;
constexpr uint32_t kPlaneMarkRgb = 0x0000AA;
constexpr uint32_t kArrowRgb = 0xFFFFFF, kVxRgb = 0xFF5555, kVyRgb = 0x5555FF;
constexpr uint32_t kBoxRgb = 0x1C1C30, kBoxRimRgb = 0xFFFF55, kTextRgb = 0xFFFFFF;
constexpr uint32_t kLandingRgb = 0xFF55FF;
// The readout's corner and size, in picture pixels: bottom left, over the sky and
// clear of the explosion's rows at the ground (449 to 469), which flicker.
constexpr double kBoxX = 6, kBoxY = 328, kBoxW = 224, kBoxLine = 10;

struct Point {
  double x, y;
};

Point ScreenOf(const LabFlightStart& s, double x, double y) {
  return {s.col0 + s.px_per_m * x, s.row0 - s.px_per_m * y};
}

// The point at time t between samples a (at ta) and b (at tb): the cubic
// through both points with both velocities.
Point Between(const LabSample& a, double ta, const LabSample& b, double tb, double t) {
  const double h = tb - ta, u = (t - ta) / h;
  const double h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u;
  const double h01 = -2 * u * u * u + 3 * u * u, h11 = u * u * u - u * u;
  return {h00 * a.x + h10 * h * a.vx + h01 * b.x + h11 * h * b.vx,
          h00 * a.y + h10 * h * a.vy + h01 * b.y + h11 * h * b.vy};
}

// Marks every whole second of the clock on one body's path, labels every fifth.
void MarkPath(LabCanvas& c, const LabFlight& f, LabBody body, uint32_t rgb) {
  const LabRow* prev = nullptr;
  const int arm = c.text_scale() * 2;
  for (const LabRow& r : f.rows) {
    if (r.sample.body != body) continue;
    if (prev && r.t - prev->t < 2 * f.start.frame_s + 1e-9) {
      for (double k = std::floor(prev->t) + 1; k <= r.t + 1e-9; k += 1) {
        if (k <= prev->t + 1e-9) continue;
        const Point p = Between(prev->sample, prev->t, r.sample, r.t, k);
        const Point s = ScreenOf(f.start, p.x, p.y);
        c.Cross(s.x, s.y, arm, rgb);
        const long whole = std::lround(k);
        if (whole % 5 == 0) c.Text(s.x + 4, s.y - 12, std::to_string(whole), kLabelRgb);
      }
    }
    prev = &r;
  }
}

// The words before, v with `places` decimals and the words after, in code page 866.
std::string Format(const std::string& before, double v, int places, const char* after) {
  return Cp866(before + FixedOf(v, places) + after);
}

void Arrow(LabCanvas& c, const LabFlightStart& st, const LabSample& b) {
  const Point p = ScreenOf(st, b.x, b.y);
  const double dx = b.vx * kArrowPxPerMs, dy = -b.vy * kArrowPxPerMs;
  c.Line(p.x, p.y, p.x + dx, p.y, kVxRgb);
  c.Line(p.x + dx, p.y, p.x + dx, p.y + dy, kVyRgb);
  c.Line(p.x, p.y, p.x + dx, p.y + dy, kArrowRgb);
  const double len = std::hypot(dx, dy);
  if (len < 1) return;
  const double ux = dx / len, uy = dy / len;  // the head: two strokes back from the tip
  for (double side : {-1.0, 1.0})
    c.Line(p.x + dx, p.y + dy, p.x + dx - 5 * ux + 3 * side * uy, p.y + dy - 5 * uy - 3 * side * ux,
           kArrowRgb);
}

// The landing point and the gap to the target along the ground, in metres:
// the line and its length on the soil below the grass.
std::string LandingLine(LabCanvas& c, const LabFlight& f, const LabEvent& g) {
  const Point land = ScreenOf(f.start, g.x, 0), target = ScreenOf(f.start, f.start.s, 0);
  const double soil = land.y + 10;  // the brown stripe, rows 469 to 479
  c.Line(land.x, land.y - 8, land.x, soil, kLandingRgb);
  c.Line(target.x, target.y, target.x, soil, kLandingRgb);
  c.Line(land.x, soil, target.x, soil, kLandingRgb);
  const double gap = f.start.s - g.x;
  const std::string label = Format("", std::fabs(gap), 0, " м");
  const double mid = (land.x + target.x) / 2 - 4.0 * double(label.size());
  c.Text(std::clamp(mid, 0.0, 632.0 - 8.0 * double(label.size())), soil + 1, label, kLandingRgb);
  const char* how = g.kind == LabEventKind::kHit ? "попадание" : "мимо";
  const char* side = gap > 0 ? "недолёт" : "перелёт";
  return Format(std::string(how) + ": " + side + " ", std::fabs(gap), 1, " м");
}

void Readout(LabCanvas& c, const LabFlight& f, const LabRow* row, const std::string& landing) {
  std::vector<std::string> lines;
  lines.push_back(Format("t   = ", row ? row->t : f.t, 2, " с"));
  const LabSample* b = row ? &row->sample : nullptr;
  if (b) {
    const bool bomb = b->body == LabBody::kBomb;
    lines.push_back(Cp866(bomb ? "бомба" : "самолёт") + Format(": x = ", b->x, 1, " м"));
    lines.push_back(Format("y   = ", b->y, 1, " м"));
    lines.push_back(Format("vx  = ", b->vx, 1, " м/с"));
    lines.push_back(Format("vy  = ", b->vy, 1, " м/с"));
    lines.push_back(Format("|v| = ", std::hypot(b->vx, b->vy), 1, " м/с"));
    lines.push_back(Format("до цели ", f.start.s - b->x, 1, " м"));
  }
  if (!landing.empty()) lines.push_back(landing);
  lines.push_back(Cp866("стрелка: 100 м/с = 10 точек"));
  const double h = kBoxLine * double(lines.size()) + 6;
  c.Box(kBoxX, kBoxY + (11 * kBoxLine - h), kBoxW, h, kBoxRgb, kBoxRimRgb);
  double y = kBoxY + (11 * kBoxLine - h) + 4;
  for (const std::string& l : lines) {
    c.Text(kBoxX + 4, y, l, kTextRgb);
    y += kBoxLine;
  }
}

}  // namespace

OverlayRects DrawLabOverlay(const LabFlight& f, const PaintTarget& t, const FrameRect& frame,
                            const PixelLayout& layout, const std::vector<DirtyRect>* only) {
  LabCanvas c(t, frame, layout, only);
  MarkPath(c, f, LabBody::kPlaneLevel, kPlaneMarkRgb);
  MarkPath(c, f, LabBody::kPlaneDive, kPlaneMarkRgb);
  MarkPath(c, f, LabBody::kBomb, kMarkRgb);
  const LabRow* shown = f.Shown();
  if (shown && shown->sample.body == LabBody::kBomb && !f.Landing()) Arrow(c, f.start, shown->sample);
  std::string landing;
  if (const auto g = f.Landing()) landing = LandingLine(c, f, *g);
  Readout(c, f, shown, landing);
  return {c.covered(), c.drawn()};
}

}  // namespace pc
