// The lab's readout box: placed from the problem where the flight's pictures
// do not pass, and its lines (time, the body shown, the landing, the scales).
#include "hosts/common/lab_readout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/fixed.h"

namespace pc {

namespace {

// The picture is looked at in cells of 4 x 4 pixels.
constexpr int kCell = 4, kCols = 640 / kCell, kRows = 480 / kCell;
// Above the explosion's rows at the ground (449 to 469), which flicker.
constexpr double kLowestRow = 447;

struct Occupancy {
  // Summed counts: sum[r][c] is the count in the cells above and left of (r, c).
  std::array<std::array<int, kCols + 1>, kRows + 1> sum{};
  std::array<std::array<int, kCols>, kRows> count{};

  // A body's picture with its point at screen (col, row).
  void Add(double col, double row, const LabArea& picture) {
    const int c0 = std::max(0, int(std::floor((col + picture.x) / kCell)));
    const int r0 = std::max(0, int(std::floor((row + picture.y) / kCell)));
    const int c1 = std::min(kCols - 1, int(std::floor((col + picture.x + picture.w) / kCell)));
    const int r1 = std::min(kRows - 1, int(std::floor((row + picture.y + picture.h) / kCell)));
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) ++count[size_t(r)][size_t(c)];
  }
  void Sum() {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        sum[size_t(r) + 1][size_t(c) + 1] = count[size_t(r)][size_t(c)] + sum[size_t(r)][size_t(c) + 1] +
                                            sum[size_t(r) + 1][size_t(c)] - sum[size_t(r)][size_t(c)];
  }
  // The count in cells c0..c1-1, r0..r1-1.
  int In(int c0, int r0, int c1, int r1) const {
    return sum[size_t(r1)][size_t(c1)] - sum[size_t(r0)][size_t(c1)] - sum[size_t(r1)][size_t(c0)] +
           sum[size_t(r0)][size_t(c0)];
  }
};

bool Meets(const LabArea& a, double x, double y, double w, double h) {
  return a.w > 0 && x < a.x + a.w && a.x < x + w && y < a.y + a.h && a.y < y + h;
}

// Every pixel's step along the paths: the level flight, the dive to the
// pull-out, the climb off the screen and the bomb's fall.
void AddPaths(Occupancy& o, const LabFlightStart& s) {
  const auto col = [&](double x) { return s.col0 + s.px_per_m * x; };
  const auto row = [&](double y) { return s.row0 - s.px_per_m * y; };
  const double step = 1 / s.px_per_m;  // metres to a pixel
  for (double x = s.level_start_x; x <= s.dive_start_x; x += step) o.Add(col(x), row(s.cruise), s.level_picture);
  const double a = s.angle_deg * std::numbers::pi / 180, tan_a = std::sin(a) / std::cos(a);
  const double pull_x = s.dive_start_x + (s.cruise - s.pull_out) / tan_a;
  for (double y = s.cruise; y >= s.pull_out; y -= step * std::sin(a))
    o.Add(col(s.dive_start_x + (s.cruise - y) / tan_a), row(y), s.plane_picture);
  for (double d = 0; row(s.pull_out + d * std::sin(a)) > -60 && col(pull_x + d * std::cos(a)) < 660; d += step)
    o.Add(col(pull_x + d * std::cos(a)), row(s.pull_out + d * std::sin(a)), s.plane_picture);
  const double vx = s.speed * std::cos(a), vy = s.speed * std::sin(a), g = s.gravity;
  const double fall = (-vy + std::sqrt(vy * vy + 2 * g * s.height)) / g;
  const double dt = step / std::hypot(vx, vy + g * fall);  // a pixel at the fastest
  for (double t = 0; t <= fall; t += dt)
    o.Add(col(vx * t), row(s.height - vy * t - g * t * t / 2), s.bomb_picture);
}

LabArea FindPlace(const LabFlightStart& s) {
  static Occupancy o;  // large: kept out of the stack, cleared for each flight
  for (auto& r : o.sum) r.fill(0);
  for (auto& r : o.count) r.fill(0);
  AddPaths(o, s);
  o.Sum();
  const double dx = 6, dy = kLowestRow - kReadoutH;  // the bottom left
  LabArea best{dx, dy, kReadoutW, kReadoutH};
  int64_t best_score = -1;  // 64 bits: a count of paths times 100000 does not fit in 32
  for (double y = 4; y <= dy; y += kCell)
    for (double x = 4; x + kReadoutW <= 636; x += kCell) {
      bool clear = true;
      for (const LabArea* keep : {&s.card, &s.prompt, &s.target})
        clear = clear && !Meets(*keep, x - 2, y - 2, kReadoutW + 4, kReadoutH + 4);
      if (!clear) continue;
      const int c0 = int(x) / kCell, r0 = int(y) / kCell;
      const int c1 = std::min(kCols, int(std::ceil((x + kReadoutW) / kCell)));
      const int r1 = std::min(kRows, int(std::ceil((y + kReadoutH) / kCell)));
      // Mostly the paths it meets; among equals, the place nearest the bottom left.
      const int64_t score = int64_t(o.In(c0, r0, c1, r1)) * 100000 + int64_t(std::abs(x - dx) + std::abs(y - dy));
      if (best_score < 0 || score < best_score) {
        best_score = score;
        best = {x, y, kReadoutW, kReadoutH};
      }
    }
  return best;
}

// A number with `decimals` places, in the language's way.
std::string Num(double v, int decimals) { return lang::Decimal(FixedOf(v, decimals)); }

// A catalogue text with its number filled in (UTF-8).
std::string Line(std::string_view text, double v, int decimals) {
  return lang::Fill(lang::Tr(text), {Num(v, decimals)});
}

// The readout's lines for the body's sample (UTF-8). The box holds 30 columns:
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

}  // namespace

LabArea ReadoutPlace(const LabFlightStart& s) {
  static LabFlightStart key{};
  static LabArea place{};
  static bool known = false;
  const bool same = known && key.s == s.s && key.height == s.height && key.speed == s.speed &&
                    key.angle_deg == s.angle_deg && key.col0 == s.col0 && key.cruise == s.cruise;
  if (!same) {
    place = FindPlace(s);
    key = s;
    known = true;
  }
  return place;
}

std::string LandingReadout(const LabEvent& g) {
  const bool hit = g.kind == LabEventKind::kHit;
  // TRANSLATORS: the flight lab's readout (over the picture, 8x8 font) after
  // a hit that came down within half a metre of the target. Room: 25 columns
  if (g.on_target && hit) return std::string(lang::Tr(N_("попадание: точно в цель")));
  // TRANSLATORS: as above, after a miss. Room: 25 columns
  if (g.on_target) return std::string(lang::Tr(N_("мимо: точно в цель")));
  // TRANSLATORS: the flight lab's readout (over the picture, 8x8 font) after
  // a hit that landed short of the target; %s is the gap in metres (up to 6
  // characters, as 1234,5). Room: 25 columns
  std::string_view text = g.miss < 0 ? N_("попадание: недолёт %s м")
                                     // TRANSLATORS: as above, a hit beyond the target. Room: 25 columns
                                     : N_("попадание: перелёт %s м");
  if (!hit)
    // TRANSLATORS: as above, a miss short of the target. Room: 25 columns
    text = g.miss < 0 ? N_("мимо: недолёт %s м")
                      // TRANSLATORS: as above, a miss beyond the target. Room: 25 columns
                      : N_("мимо: перелёт %s м");
  return Line(text, std::fabs(g.miss), 1);
}

std::vector<std::string> ReadoutLines(const LabFlight& f, const LabRow* row, double time_scale) {
  // TRANSLATORS: the flight lab's readout (8x8 font): the time on the
  // flight's clock; %s is seconds (up to 5 characters, 12,34). Room: 25 columns
  std::vector<std::string> lines{Line(N_("t   = %s с"), row ? row->t : f.t, 2)};
  if (row) {
    const std::vector<std::string> more = SampleLines(f, row->sample);
    for (const std::string& l : more) lines.push_back(l);
  }
  if (const auto g = f.Landing()) lines.push_back(LandingReadout(*g));
  // TRANSLATORS: the flight lab's readout: the velocity arrow's scale (10 of
  // the picture's pixels for 100 m/s). Room: 27 columns
  lines.emplace_back(lang::Tr(N_("стрелка: 100 м/с = 10 точек")));
  if (time_scale > 0)
    // TRANSLATORS: the flight lab's readout, its last line: how much faster
    // the flight's clock runs than the wall clock; %s is the seconds of flight
    // per second on the screen (8,5 at the normal pace, up to 4 characters);
    // "~" for "about" (the code pages lack "≈"). Room: 30 columns
    lines.push_back(Line(N_("1 с на экране ~ %s с полёта"), time_scale, time_scale >= 8 ? 1 : 2));
  return lines;
}

}  // namespace pc
