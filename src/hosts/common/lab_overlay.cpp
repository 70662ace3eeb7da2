// The lab's layer: whole seconds of the flight's clock marked along each path
// (found between two samples from their points and velocities, which is exact
// for motion under constant acceleration), the bomb's velocity, the readout.
#include "hosts/common/lab_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hosts/common/lab_canvas.h"
#include "hosts/common/lab_readout.h"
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

// What the marks leave alone, in picture pixels: the result card, the
// prompt, the readout's box, and the labels placed so far.
struct KeepOut {
  std::vector<LabArea> areas;
  bool Meets(double x, double y, double w, double h) const {
    for (const LabArea& a : areas)
      if (a.w > 0 && x < a.x + a.w && a.x < x + w && y < a.y + a.h && a.y < y + h) return true;
    return false;
  }
};

// Marks every whole second of the clock on one body's path, labels every
// fifth: the plane's above and right of the mark, the bomb's below and left,
// so that the two never stand side by side.
void MarkPath(LabCanvas& c, const LabFlight& f, LabBody body, uint32_t rgb, KeepOut& keep) {
  const LabRow* prev = nullptr;
  const int arm = c.text_scale() * 2;
  const double reach = 3;  // the cross's arm in picture pixels, at the most
  const bool bomb = body == LabBody::kBomb;
  for (const LabRow& r : f.rows) {
    if (r.sample.body != body) continue;
    if (prev && r.t - prev->t < 2 * f.start.frame_s + 1e-9) {
      for (double k = std::floor(prev->t) + 1; k <= r.t + 1e-9; k += 1) {
        if (k <= prev->t + 1e-9) continue;
        const Point p = Between(prev->sample, prev->t, r.sample, r.t, k);
        const Point s = ScreenOf(f.start, p.x, p.y);
        if (keep.Meets(s.x - reach, s.y - reach, 2 * reach + 1, 2 * reach + 1)) continue;
        c.Cross(s.x, s.y, arm, rgb);
        const long whole = std::lround(k);
        if (whole % 5 != 0) continue;
        const std::string label = std::to_string(whole);
        const double w = 8.0 * double(label.size());
        const double lx = bomb ? s.x - 4 - w : s.x + 4, ly = bomb ? s.y + 4 : s.y - 12;
        if (keep.Meets(lx, ly, w, 8)) continue;
        c.Text(lx, ly, label, kLabelRgb);
        keep.areas.push_back({lx, ly, w, 8});
      }
    }
    prev = &r;
  }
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

// The bomb's velocity and its parts from the centre of its picture.
void Arrow(LabCanvas& c, const LabFlightStart& st, const LabSample& b, const KeepOut& keep) {
  const Point point = ScreenOf(st, b.x, b.y);
  const Point p{point.x + st.bomb_picture.x + st.bomb_picture.w / 2,
                point.y + st.bomb_picture.y + st.bomb_picture.h / 2};
  const double dx = b.vx * kArrowPxPerMs, dy = -b.vy * kArrowPxPerMs;
  if (keep.Meets(std::min(p.x, p.x + dx) - 5, std::min(p.y, p.y + dy) - 5, std::fabs(dx) + 10,
                 std::fabs(dy) + 10))
    return;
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
void LandingLine(LabCanvas& c, Texts& texts, const LabFlight& f, const LabEvent& g) {
  const Point land = ScreenOf(f.start, g.x, 0), target = ScreenOf(f.start, f.start.s, 0);
  const double soil = land.y + 10;  // the brown stripe, rows 469 to 479
  c.Line(land.x, land.y - 8, land.x, soil, kLandingRgb);
  c.Line(target.x, target.y, target.x, soil, kLandingRgb);
  c.Line(land.x, soil, target.x, soil, kLandingRgb);
  if (g.on_target) return;
  // TRANSLATORS: the flight lab's label on the ground under the gap between
  // the landing point and the target; %s is whole metres (up to 4 digits).
  // Room: 10 columns
  const std::string label =
      lang::Fill(lang::Tr(N_("%s м")), {lang::Decimal(FixedOf(std::fabs(g.miss), 0))});
  const double n = double(Encode(label, ActiveCodePage()).size());
  const double mid = (land.x + target.x) / 2 - 4.0 * n;
  texts.Draw(std::clamp(mid, 0.0, 632.0 - 8.0 * n), soil + 1, label, kLandingRgb);
}

// The readout's box at its place, its lines from the top.
void Readout(LabCanvas& c, Texts& texts, const LabArea& at, const std::vector<std::string>& lines) {
  c.Box(at.x, at.y, at.w, at.h, kBoxRgb, kBoxRimRgb);
  double y = at.y + 4;
  for (const std::string& l : lines) {
    texts.Draw(at.x + 4, y, l, kTextRgb);
    y += kReadoutLine;
  }
}

// Of the readout on the picture, the lines that changed, from their first
// changed character: that part of the line's band filled anew, as wide as the
// longer text, and the new characters on it.
void ReadoutChanges(LabCanvas& c, Texts& texts, const LabArea& at, const std::vector<std::string>& lines,
                    const std::vector<std::string>& before) {
  for (size_t i = 0; i < std::max(lines.size(), before.size()); ++i) {
    const std::string now = i < lines.size() ? Encode(lines[i], ActiveCodePage()) : "";
    const std::string was = i < before.size() ? Encode(before[i], ActiveCodePage()) : "";
    if (i < lines.size()) texts.list.push_back(lines[i]);
    if (now == was) continue;
    size_t same = 0;
    while (same < now.size() && same < was.size() && now[same] == was[same]) ++same;
    const double x = at.x + 4 + 8.0 * double(same), y = at.y + 4 + kReadoutLine * double(i);
    c.Box(x, y - 1, 8.0 * double(std::max(now.size(), was.size()) - same), kReadoutLine, kBoxRgb, kBoxRgb);
    c.Text(x, y, std::string_view(now).substr(same), kTextRgb);
  }
}

}  // namespace

OverlayRects DrawLabOverlay(const LabFlight& f, const PaintTarget& t, const FrameRect& frame,
                            const PixelLayout& layout, const std::vector<DirtyRect>* only,
                            const OverlayView& view) {
  LabCanvas c(t, frame, layout, only);
  c.set_plan(view.plan);
  OverlayRects out;
  Texts texts{c, out.texts};
  const LabArea box = ReadoutPlace(f.start);
  const LabRow* shown = f.Shown();
  if ((uint8_t(view.part) & uint8_t(OverlayPart::kMarks)) != 0) {
    KeepOut keep{{f.start.card, f.start.prompt, box}};
    MarkPath(c, f, LabBody::kPlaneLevel, kPlaneMarkRgb, keep);
    MarkPath(c, f, LabBody::kPlaneDive, kPlaneMarkRgb, keep);
    MarkPath(c, f, LabBody::kBomb, kMarkRgb, keep);
    if (shown && shown->sample.body == LabBody::kBomb && !f.Landing()) Arrow(c, f.start, shown->sample, keep);
    if (const auto g = f.Landing()) LandingLine(c, texts, f, *g);
  }
  out.readout_lines = ReadoutLines(f, shown, view.time_scale);
  out.readout = {c.X(box.x), c.Y(box.y), c.X(box.x + box.w) - c.X(box.x), c.Y(box.y + box.h) - c.Y(box.y)};
  if ((uint8_t(view.part) & uint8_t(OverlayPart::kReadout)) != 0) {
    if (view.readout_before)
      ReadoutChanges(c, texts, box, out.readout_lines, *view.readout_before);
    else
      Readout(c, texts, box, out.readout_lines);
  }
  out.covered = c.covered();
  out.drawn = c.drawn();
  return out;
}

}  // namespace pc
