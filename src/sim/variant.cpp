// The variant arithmetic: the closed-form answer, the run's heights and dive
// start, the admissible answers and the mapping of a variant number to numbers.
#include "sim/variant.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>
#include <cstdint>

#include "pc/narrow.h"
#include "sim/body.h"
#include "sim/run_constants.h"

namespace divebomb {

namespace {

Real Sqr(Real x) { return x * x; }

// Horizontal run of the dive from the cruise height down to the release height.
constexpr Real kDiveRun = 3000;
constexpr Real kMaxCruise = 8000;
constexpr Real kPullOutDrop = 500;
// The lowest pull-out: the planes' sprites reach 26 rows below their point, so
// from 1400 m (row 389) their lowest row (415) stays above the target's top
// (417). A lower release pulls out one dive step below itself, so the plane
// still dives on in the frame of the release.
constexpr Real kLowestPullOut = 1400;
// The dive starts at least this far right of the level plane's entry, so the
// level flight lasts a few frames even for the largest admissible answer.
constexpr Real kLevelFlightMin = 250;
// The bomb's sprite reaches the right limit of its allowed area (column 619)
// at X = -2600 m; an admitted answer lands it at least 50 m inside that.
constexpr Real kBombRightLimitX = -2600;
constexpr Real kLandingMargin = 50;
constexpr int kSmallestAnswer = 100;
constexpr int kRangeStep = 100;
// Short misses a numbered variant leaves below its hit window, at the least.
constexpr Real kShortMissRoom = 100;

int FloorTo(Real x, int step) { return pc::Narrow<int>(std::floor(x / step)) * step; }
int CeilTo(Real x, int step) { return pc::Narrow<int>(std::ceil(x / step)) * step; }

}  // namespace

bool IsDefaultNumbers(const Problem& p) {
  return p.height == kDefaultProblem.height && p.speed == kDefaultProblem.speed &&
         p.angle == kDefaultProblem.angle;
}

bool InRange(const Problem& p) {
  return p.height >= kHeightMin && p.height <= kHeightMax && p.speed >= kSpeedMin &&
         p.speed <= kSpeedMax && p.angle >= kAngleMin && p.angle <= kAngleMax;
}

// pi * 45 / 180 is pi / 4 to the last bit, so the default run keeps its angle.
Real AngleRadians(const Problem& p) { return std::numbers::pi * p.angle / 180; }

// Step by step in the order the demonstration has always used: A = v^2 cos^2,
// B = 2gh / A, D = tan^2 + B, E = cos^2, F = sqrt(D), N = -tan, then
// (N + F) * v * v * E / g from left to right.
Real ExactAnswer(const Problem& p) {
  const Real alpha = AngleRadians(p);
  const Real v = p.speed;
  const Real a = Sqr(std::cos(alpha)) * (v * v);
  const Real b = 2 * kGravity * p.height / a;
  const Real d = Sqr(std::sin(alpha) / std::cos(alpha)) + b;
  const Real e = Sqr(std::cos(alpha));
  const Real f = std::sqrt(d);
  const Real n = (-std::sin(alpha)) / std::cos(alpha);
  return (n + f) * v * v * e / kGravity;
}

int16_t RoundedAnswer(const Problem& p) { return pc::Narrow<int16_t>(RoundReal(ExactAnswer(p))); }

RunHeights HeightsOf(const Problem& p) {
  const Real rise = RoundReal(kDiveRun * TanOf(AngleRadians(p)));
  const Real cruise = std::min(kMaxCruise, p.height + rise);
  // A low release pulls out no lower than kLowestPullOut (and at most one dive
  // step below the release), so that the plane's picture stays above the
  // ground and the target (h = 1000 m: 25 px above the ground).
  const Real dive_step = TimeStep * p.speed * std::sin(AngleRadians(p));
  const Real pull_out =
      std::max(p.height - kPullOutDrop, std::min(p.height - dive_step, kLowestPullOut));
  return {.release = Real(p.height), .cruise = cruise, .pull_out = pull_out};
}

Real DiveStartX(const Problem& p, const RunHeights& hs, Real s) {
  const Real t = TanOf(AngleRadians(p));
  // Kept on purpose: at 45 degrees the dive has always started at
  // (s / tan + 3000) / tan, which is s + 3000 there; the same arithmetic keeps
  // every frame of those runs as it was.
  if (p.angle == 45 && hs.cruise - hs.release == kDiveRun) return (s / t + kDiveRun) / t;
  return s + (hs.cruise - hs.release) / t;
}

Real GroundTestTravel(const Problem& p) {
  // The bomb's height after each step, as the body works it out.
  const Real alpha = AngleRadians(p);
  const Real vx = std::cos(alpha) * -p.speed;
  const Real vy = std::sin(alpha) * -p.speed;
  Real t = 0;
  for (int step = 0; step < 10000; ++step) {
    t = t + TimeStep;
    const Real y = (vy * t + p.height) + ((-kGravity * t) * t) / 2;
    if (y - kGroundLevel <= kGroundMargin) break;
  }
  return -(vx * t);
}

AnswerRange AdmissibleRange(const Problem& p) {
  const Real lead = DiveStartX(p, HeightsOf(p), 0);
  const int lo = std::max(kSmallestAnswer,
                          CeilTo(GroundTestTravel(p) + kBombRightLimitX + kLandingMargin, kRangeStep));
  const int hi = FloorTo(kLevelStartX - kLevelFlightMin - lead, kRangeStep);
  return {pc::Narrow<int16_t>(lo), pc::Narrow<int16_t>(hi)};
}

bool CanMissShort(const Problem& p) {
  // The hit rule abs(X - 60) <= 400 with X = s - travel at the ground test:
  // the window's short end is travel - 340.
  const Real window_low = GroundTestTravel(p) + kHitCentre - kHitReach;
  return AdmissibleRange(p).min + kShortMissRoom <= window_low;
}

std::string ShortMissWarning(const Problem& p) {
  const int low = int(std::ceil(GroundTestTravel(p) + kHitCentre - kHitReach));
  const int min = AdmissibleRange(p).min;
  const std::string numbers = "h = " + std::to_string(p.height) + " m, v = " +
                              std::to_string(p.speed) + " m/s, alpha = " +
                              std::to_string(p.angle) + " degrees: ";
  const std::string what =
      low <= min ? "every admitted answer from " + std::to_string(min) +
                       " m on hits or lands long: the pupil cannot miss short"
                 : "only the answers from " + std::to_string(min) + " to " +
                       std::to_string(low - 1) + " m fall short of the hit window";
  return numbers + what + " (a numbered variant always leaves 100 m or more)";
}

// The variants walk the 51 x 21 x 9 grid of round numbers with a stride that
// is prime to its size, so the walk's points 1 to 999 are all different. The stride
// moves h by 19 or 20 rows of 100 m, v by 8 or 9 of 10 m/s and alpha by 4 of 5
// degrees (modulo each range), so no two neighbours share a number.
namespace {
Problem GridProblem(int64_t m) {
  constexpr int kHeights = (kHeightMax - kHeightMin) / 100 + 1;  // 51
  constexpr int kSpeeds = (kSpeedMax - kSpeedMin) / 10 + 1;      // 21
  constexpr int kAngles = (kAngleMax - kAngleMin) / 5 + 1;       // 9
  constexpr int kGrid = kHeights * kSpeeds * kAngles;            // 9639
  constexpr int kStride = 19 * kSpeeds * kAngles + 8 * kAngles + 4;
  constexpr int kStart = 4821;
  static_assert(std::gcd(kStride, kGrid) == 1);
  const int k = int(((int64_t(kStride) * m + kStart) % kGrid + kGrid) % kGrid);
  Problem p;
  p.angle = kAngleMin + 5 * (k % kAngles);
  p.speed = kSpeedMin + 10 * (k / kAngles % kSpeeds);
  p.height = kHeightMin + 100 * (k / (kAngles * kSpeeds));
  return p;
}
}  // namespace

namespace {

// A steep dive from a low height would land its bomb so close that every
// admitted answer down to the smallest one hits, and the pupil could not miss
// short. Such a variant is released higher, by whole 100 m, until it can; its
// speed and angle stay, its height differs from its neighbours' (which are
// never low: the walk moves h by about 2000 m), and it takes no other
// variant's numbers. Worked out once, in the order of the variants.
struct VariantTable {
  std::array<Problem, kVariantMax + 1> p{};
  VariantTable() {
    // The numbers taken, in a plain vector searched through: few variants are
    // raised, and a set's tree code would weigh more in the web page.
    std::vector<std::tuple<int, int, int>> taken;
    const auto is_taken = [&](const Problem& q) {
      return std::find(taken.begin(), taken.end(), std::tuple{q.height, q.speed, q.angle}) != taken.end();
    };
    const auto take = [&](const Problem& q) { taken.emplace_back(q.height, q.speed, q.angle); };
    for (int n = kVariantMin; n <= kVariantMax; ++n) {
      p[size_t(n)] = GridProblem(n);
      if (CanMissShort(p[size_t(n)])) take(p[size_t(n)]);
    }
    for (int n = kVariantMin; n <= kVariantMax; ++n) {
      Problem& q = p[size_t(n)];
      if (!CanMissShort(q)) {
        const int before = GridProblem(n - 1).height, after = GridProblem(n + 1).height;
        while (q.height + 100 <= kHeightMax &&
               (!CanMissShort(q) || q.height == before || q.height == after || is_taken(q)))
          q.height += 100;
        take(q);
      }
      q.variant = n;
    }
  }
};

}  // namespace

Problem VariantProblem(int n) {
  static const VariantTable table;
  if (n < kVariantMin || n > kVariantMax) {
    Problem p = GridProblem(n);
    p.variant = n;
    return p;
  }
  return table.p[size_t(n)];
}

}  // namespace divebomb
