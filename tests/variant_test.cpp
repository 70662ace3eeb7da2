// Problem variants: the numbered variants, the closed form against real flights
// for a table of problems with the ranges' corners, the answer key's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "pictures/physics_sheet.h"
#include "pc/graph.h"
#include "shell/program.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "sim_fixture.h"
#include "state/globals.h"
#include "test_support.h"
#include "../bench/variant_flight.h"

namespace divebomb {
namespace {

Problem P(int h, int v, int a) { return Problem{h, v, a, 0}; }

// The corners of the ranges, the fixed problem and some numbered variants.
std::vector<Problem> Table() {
  std::vector<Problem> t = {kDefaultProblem};
  for (int h : {kHeightMin, kHeightMax})
    for (int v : {kSpeedMin, kSpeedMax})
      for (int a : {kAngleMin, kAngleMax}) t.push_back(P(h, v, a));
  for (int n : {1, 2, 500, 999}) t.push_back(VariantProblem(n));
  t.push_back(P(3777, 187, 53));  // numbers that are not round
  t.push_back(P(1000, 300, 60));  // the bomb lands exactly on the window's far edge
  return t;
}

std::string Name(const Problem& p) {
  return std::to_string(p.height) + "/" + std::to_string(p.speed) + "/" + std::to_string(p.angle);
}

TEST(VariantProblem, SameNumbersEverywhereAllDifferentAndInRange) {
  // Fixed for good: a variant number must name the same problem in every build
  // and in every host.
  const std::tuple<int, int, int, int> pinned[] = {
      {1, 5400, 290, 35}, {2, 2300, 160, 55}, {500, 4600, 210, 70}, {999, 3800, 140, 60}};
  for (auto [n, h, v, a] : pinned) {
    const Problem p = VariantProblem(n);
    EXPECT_EQ(std::tie(p.height, p.speed, p.angle, p.variant), std::tie(h, v, a, n)) << n;
  }
  std::set<std::tuple<int, int, int>> seen;
  Problem prev = VariantProblem(kVariantMin);
  for (int n = kVariantMin; n <= kVariantMax; ++n) {
    const Problem p = VariantProblem(n);
    ASSERT_TRUE(InRange(p)) << n;
    EXPECT_TRUE(CanMissShort(p)) << n << ": every admitted answer short of the target hits";
    EXPECT_EQ(p.height % 100 + p.speed % 10 + p.angle % 5, 0) << n;
    EXPECT_TRUE(seen.insert({p.height, p.speed, p.angle}).second) << "repeated at " << n;
    if (n > kVariantMin) {
      EXPECT_NE(p.height, prev.height) << n;
      EXPECT_NE(p.speed, prev.speed) << n;
      EXPECT_NE(p.angle, prev.angle) << n;
    }
    prev = p;
  }
}

TEST(VariantProblem, FixedProblemKeepsItsNumbers) {
  EXPECT_NEAR(ExactAnswer(kDefaultProblem), 3295.4332, 1e-4);
  EXPECT_EQ(RoundedAnswer(kDefaultProblem), 3295);
  const AnswerRange r = AdmissibleRange(kDefaultProblem);
  EXPECT_EQ(r.min, 700);
  EXPECT_EQ(r.max, 6500);
  const RunHeights hs = HeightsOf(kDefaultProblem);
  EXPECT_EQ(hs.cruise, 8000);
  EXPECT_EQ(hs.release, 5000);
  EXPECT_EQ(hs.pull_out, 4500);
}

// The closed form against the ground: the answer solves y(t) = 0 for the time
// at which x(t) = s.
TEST(VariantProblem, ExactAnswerLandsTheBombOnTheTarget) {
  for (const Problem& p : Table()) {
    const Real a = AngleRadians(p), s = ExactAnswer(p);
    const Real t = s / (p.speed * std::cos(a));
    const Real y = p.height - p.speed * std::sin(a) * t - kGravity * t * t / 2;
    EXPECT_NEAR(y, 0, 1e-6) << Name(p);
  }
}

using variant_flight::Flown;

Flown Fly(const Problem& p, int s) {
  sim_fixture::ImageFolder images;
  testing_support::TestPc pc;
  pc.host.set_idle_close_ms(UINT64_MAX);
  ResetGlobals();
  pc.m.data_dir = images.dir();
  return variant_flight::Fly(p, s);
}

TEST(VariantFlight, DemonstrationHitsAndTheWindowHoldsTheExactAnswer) {
  for (const Problem& p : Table()) {
    SCOPED_TRACE(Name(p));
    const int exact = RoundedAnswer(p);
    const AnswerRange range = AdmissibleRange(p);
    ASSERT_GE(exact, range.min);
    ASSERT_LE(exact, range.max);
    EXPECT_EQ(Fly(p, exact).result, Outcome::Hit);
    // The hit rule abs(X - 60) <= 400 with X = s - travel at the ground test
    // (the same arithmetic as the bomb's, so ties fall the same way): the
    // window's edges, flown on both sides where the field admits them.
    const Real travel = GroundTestTravel(p);
    const auto hits = [&](int s) { return std::abs((s - travel) - 60) <= 400; };
    int lo = int(std::ceil(travel - 340)) - 2, hi = int(std::floor(travel + 460)) + 2;
    while (!hits(lo)) ++lo;
    while (!hits(hi)) --hi;
    EXPECT_LE(lo, exact);
    EXPECT_GE(hi, exact);
    EXPECT_LE(hi, range.max);
    if (lo > range.min) {
      EXPECT_EQ(Fly(p, lo - 1).result, Outcome::Miss);
      EXPECT_EQ(Fly(p, lo).result, Outcome::Hit);
    }
    EXPECT_EQ(Fly(p, hi).result, Outcome::Hit);
    EXPECT_EQ(Fly(p, hi + 1).result, Outcome::Miss);
  }
}

// The extremes of the admitted answers are the hardest cases for the screen:
// the shortest lands the bomb furthest right, the longest starts the dive
// nearest the level plane's entry.
TEST(VariantFlight, AdmissibleExtremesGiveCompleteFlights) {
  for (const Problem& p : Table()) {
    const AnswerRange range = AdmissibleRange(p);
    for (int s : {int(range.min), int(range.max)}) {
      SCOPED_TRACE(Name(p) + " s=" + std::to_string(s));
      const Flown f = Fly(p, s);
      EXPECT_NE(f.result, Outcome::None);
      EXPECT_TRUE(f.released);
      EXPECT_TRUE(f.pulled_out);
      EXPECT_GE(f.level_frames, 2);
      // The dive passes the release height above X = s: when the bomb is let
      // go (before the frame's step) the plane is less than one step past s.
      const Real step = TimeStep * p.speed * std::cos(AngleRadians(p));
      const Real past = s - (f.dive_x_at_release + step);
      EXPECT_GE(past, 0);
      EXPECT_LE(past, step);
    }
  }
}

TEST(VariantProblem, PullOutNoLowerThanTheTargetAllows) {
  // A dive step at 200 m/s and 30 degrees: 17 m.
  const std::pair<int, Real> cases[] = {{5000, 4500}, {1900, 1400}, {1600, 1400}, {1417, 1400},
                                        {1400, 1383}, {1000, 983}};
  for (auto [h, pull_out] : cases) EXPECT_NEAR(HeightsOf(P(h, 200, 30)).pull_out, pull_out, 1e-9) << h;
}

// Every frame of low releases, diving and climbing: the planes' pictures stay
// above the ground, and above the target's top once the release allows it.
TEST(VariantFlight, PlanesClearTheGroundAndTheTarget) {
  const Problem cases[] = {VariantProblem(138), P(1000, 100, 70), P(1000, 300, 30),
                           P(1400, 100, 70), P(1800, 250, 55)};
  for (const Problem& p : cases) {
    SCOPED_TRACE(Name(p));
    sim_fixture::FlightScene scene;
    FlightState f;
    SetUpFlight(f, {.problem = p, .answer = RoundedAnswer(p)});
    int lowest = 0;  // the lowest row a plane's picture took
    bool more = true;
    while (more) {
      more = FlightFrame(f);
      for (BodyRole r : {kDivingPlane, kClimbingPlane})
        if (Bodies[r].Visible) lowest = std::max(lowest, Bodies[r].Sprite.Top + int(kPlaneExtentH));
    }
    EXPECT_TRUE(f.Released);
    EXPECT_NE(f.Result, Outcome::None);
    EXPECT_LT(lowest, 459);
    if (p.height >= 1450) {  // 1400 m and the longest dive step
      EXPECT_LT(lowest, 417);
    }
  }
}

}  // namespace
}  // namespace divebomb
