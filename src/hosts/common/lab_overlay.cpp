// The lab's layer: whole seconds of the flight's clock marked along each path
// (found between two samples from their points and velocities, which is exact
// for motion under constant acceleration), the bomb's velocity, the readout.
#include "hosts/common/lab_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hosts/common/lab_canvas.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/code_page.h"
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

// A number with `decimals` places, in the language's way.
std::string Num(double v, int decimals) {
  return lang::Decimal(FixedOf(v, decimals));
}

// A catalogue text with its number filled in (UTF-8).
std::string Line(std::string_view text, double v, int decimals) {
  return lang::Fill(lang::Tr(text), {Num(v, decimals)});
}

// The overlay's texts and what it draws of them.
struct Texts {
  LabCanvas& c;
  std::vector<std::string>& list;
  void Draw(double x, double y, const std::string& utf8, uint32_t rgb) {
    list.push_back(utf8);
    c.Text(x, y, Encode(utf8, ActiveCodePage()), rgb);
  }
};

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

// The readout's line after the landing: hit or miss, and how far the bomb
// came down from the target, to which side (miss: positive long).
std::string LandingText(bool hit, double miss, bool on_target) {
  // TRANSLATORS: the flight lab's readout (over the picture, 8x8 font) after
  // a hit that came down within half a metre of the target. Room: 25 columns
  if (on_target && hit) return std::string(lang::Tr(N_("попадание: точно в цель")));
  // TRANSLATORS: as above, after a miss. Room: 25 columns
  if (on_target) return std::string(lang::Tr(N_("мимо: точно в цель")));
  // TRANSLATORS: the flight lab's readout (over the picture, 8x8 font) after
  // a hit that landed short of the target; %s is the gap in metres (up to 6
  // characters, as 1234,5). Room: 25 columns
  std::string_view text = miss < 0 ? N_("попадание: недолёт %s м")
                                   // TRANSLATORS: as above, a hit beyond the target. Room: 25 columns
                                   : N_("попадание: перелёт %s м");
  if (!hit)
    // TRANSLATORS: as above, a miss short of the target. Room: 25 columns
    text = miss < 0 ? N_("мимо: недолёт %s м")
                    // TRANSLATORS: as above, a miss beyond the target. Room: 25 columns
                    : N_("мимо: перелёт %s м");
  return Line(text, std::fabs(miss), 1);
}

// The landing point and the gap to the target along the ground, in metres:
// the line and its length on the soil below the grass.
std::string LandingLine(LabCanvas& c, Texts& texts, const LabFlight& f, const LabEvent& g) {
  const Point land = ScreenOf(f.start, g.x, 0), target = ScreenOf(f.start, f.start.s, 0);
  const double soil = land.y + 10;  // the brown stripe, rows 469 to 479
  c.Line(land.x, land.y - 8, land.x, soil, kLandingRgb);
  c.Line(target.x, target.y, target.x, soil, kLandingRgb);
  c.Line(land.x, soil, target.x, soil, kLandingRgb);
  // TRANSLATORS: the flight lab's label on the ground under the gap between
  // the landing point and the target; %s is whole metres (up to 4 digits).
  // Room: 10 columns
  const std::string label = Line(N_("%s м"), std::fabs(g.miss), 0);
  const double n = double(Encode(label, ActiveCodePage()).size());
  const double mid = (land.x + target.x) / 2 - 4.0 * n;
  texts.Draw(std::clamp(mid, 0.0, 632.0 - 8.0 * n), soil + 1, label, kLandingRgb);
  return LandingText(g.kind == LabEventKind::kHit, g.miss, g.on_target);
}

// The readout's lines for the body's sample (UTF-8). The box holds 27 columns:
// a number takes up to 7 ("-1234,5"), which the rooms count as 4.
std::vector<std::string> SampleLines(const LabFlight& f, const LabSample& b) {
  const bool bomb = b.body == LabBody::kBomb;
  return {
      // TRANSLATORS: the flight lab's readout (8x8 font): the bomb's
      // horizontal distance from below its release point; %s is metres.
      // Room: 24 columns
      bomb ? Line(N_("бомба: x = %s м"), b.x, 1)
           // TRANSLATORS: as above, the plane's horizontal distance. Room: 24 columns
           : Line(N_("самолёт: x = %s м"), b.x, 1),
      // TRANSLATORS: the flight lab's readout: the height; %s is metres. Room: 24 columns
      Line(N_("y   = %s м"), b.y, 1),
      // TRANSLATORS: the flight lab's readout: the horizontal part of the
      // velocity; %s is metres per second. Room: 24 columns
      Line(N_("vx  = %s м/с"), b.vx, 1),
      // TRANSLATORS: the flight lab's readout: the vertical part of the
      // velocity; %s is metres per second. Room: 24 columns
      Line(N_("vy  = %s м/с"), b.vy, 1),
      // TRANSLATORS: the flight lab's readout: the speed (the velocity's
      // size); %s is metres per second. Room: 24 columns
      Line(N_("|v| = %s м/с"), std::hypot(b.vx, b.vy), 1),
      // TRANSLATORS: the flight lab's readout: the horizontal distance still
      // to go to the target; %s is metres. Room: 24 columns
      Line(N_("до цели %s м"), f.start.s - b.x, 1),
  };
}

void Readout(LabCanvas& c, Texts& texts, const LabFlight& f, const LabRow* row,
             const std::string& landing) {
  // TRANSLATORS: the flight lab's readout (8x8 font): the time on the
  // flight's clock; %s is seconds (up to 5 characters, 12,34). Room: 25 columns
  std::vector<std::string> lines{Line(N_("t   = %s с"), row ? row->t : f.t, 2)};
  if (row) {
    const std::vector<std::string> more = SampleLines(f, row->sample);
    for (const std::string& l : more) lines.push_back(l);
  }
  if (!landing.empty()) lines.push_back(landing);
  // TRANSLATORS: the flight lab's readout, its last line: the velocity
  // arrow's scale (10 of the picture's pixels for 100 m/s). Room: 27 columns
  lines.emplace_back(lang::Tr(N_("стрелка: 100 м/с = 10 точек")));
  const double h = kBoxLine * double(lines.size()) + 6;
  c.Box(kBoxX, kBoxY + (11 * kBoxLine - h), kBoxW, h, kBoxRgb, kBoxRimRgb);
  double y = kBoxY + (11 * kBoxLine - h) + 4;
  for (const std::string& l : lines) {
    texts.Draw(kBoxX + 4, y, l, kTextRgb);
    y += kBoxLine;
  }
}

}  // namespace

OverlayRects DrawLabOverlay(const LabFlight& f, const PaintTarget& t, const FrameRect& frame,
                            const PixelLayout& layout, const std::vector<DirtyRect>* only) {
  LabCanvas c(t, frame, layout, only);
  OverlayRects out;
  Texts texts{c, out.texts};
  MarkPath(c, f, LabBody::kPlaneLevel, kPlaneMarkRgb);
  MarkPath(c, f, LabBody::kPlaneDive, kPlaneMarkRgb);
  MarkPath(c, f, LabBody::kBomb, kMarkRgb);
  const LabRow* shown = f.Shown();
  if (shown && shown->sample.body == LabBody::kBomb && !f.Landing()) Arrow(c, f.start, shown->sample);
  std::string landing;
  if (const auto g = f.Landing()) landing = LandingLine(c, texts, f, *g);
  Readout(c, texts, f, shown, landing);
  out.covered = c.covered();
  out.drawn = c.drawn();
  return out;
}

}  // namespace pc
