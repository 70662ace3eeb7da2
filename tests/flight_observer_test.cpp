// The flight observer: what it hears of a flight (bodies in the problem's frame,
// the release, the pull-out, the ground test or a key), that a flight with a
// listener is the same as one without, and the listener reaching the run from
// the program's start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/runner.h"
#include "pc/graph.h"
#include "shell/program.h"
#include "sim/bombing_run.h"
#include "sim/flight.h"
#include "sim/flight_observer.h"
#include "sim/run_constants.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "sim_fixture.h"
#include "state/globals.h"
#include "test_support.h"

namespace divebomb {
namespace {

// Keeps everything it hears.
struct Recorder : FlightObserver {
  struct Row {
    int frame;
    Real time;
    BodyReport body;
    PhysVec target;
  };
  std::vector<Row> rows;
  std::vector<FlightMoment> releases, pull_outs;
  std::vector<GroundTestReport> ground_tests;
  int frames = 0;   // of the flight heard last
  int flights = 0;

  void Released(const FlightMoment& m) override { releases.push_back(m); }
  void PulledOut(const FlightMoment& m) override { pull_outs.push_back(m); }
  void GroundTested(const GroundTestReport& r) override { ground_tests.push_back(r); }
  void Frame(const FrameReport& r) override {
    if (r.frame == 0) {
      ++flights;
      frames = 0;
    }
    EXPECT_EQ(r.frame, frames++);
    for (const BodyReport& b : r.bodies) rows.push_back({r.frame, r.time, b, r.target});
  }
  std::vector<Row> Of(BodyRole role) const {
    std::vector<Row> out;
    for (const Row& r : rows)
      if (r.body.role == role) out.push_back(r);
    return out;
  }
};

using Scene = sim_fixture::FlightScene;

// What a flight leaves behind: the screen, the host's events, the bodies.
struct Trace {
  std::vector<uint8_t> screen;
  std::vector<std::string> events;
  std::vector<Real> bodies;
  Outcome result = Outcome::None;
  bool operator==(const Trace&) const = default;
};

Trace FlyWhole(const Problem& p, int16_t s, FlightObserver* listener) {
  Scene scene;
  FlightState f;
  SetUpFlight(f, {.problem = p, .answer = s, .observer = listener});
  while (FlightFrame(f)) {
  }
  Trace t;
  t.screen = sim_fixture::Screen(scene.pc.m);
  for (const pc::Event& e : scene.pc.host.events()) t.events.push_back(e.Json());
  for (int i = 1; i <= kBodyCount; ++i)
    t.bodies.insert(t.bodies.end(), {Bodies[i].X, Bodies[i].Y, Bodies[i].T, Real(Bodies[i].Visible)});
  t.result = f.Result;
  return t;
}

struct Case {
  const char* name;
  Problem problem;
  int16_t s;
  Outcome outcome;
};

std::vector<Case> Cases() {
  const Problem v1 = VariantProblem(1);
  return {{"default, exact", kDefaultProblem, 3295, Outcome::Hit},
          {"default, short", kDefaultProblem, 2000, Outcome::Miss},
          {"variant 1, exact", v1, RoundedAnswer(v1), Outcome::Hit}};
}

TEST(FlightObserver, AListenerChangesNothing) {
  for (const Case& c : Cases()) {
    Recorder rec;
    const Trace heard = FlyWhole(c.problem, c.s, &rec);
    EXPECT_EQ(heard, FlyWhole(c.problem, c.s, nullptr)) << c.name;
    EXPECT_GT(rec.frames, 200) << c.name;
  }
}

TEST(FlightObserver, TheBombFollowsTheClosedFormInTheProblemsFrame) {
  for (const Case& c : Cases()) {
    Recorder rec;
    FlyWhole(c.problem, c.s, &rec);
    const Real a = AngleRadians(c.problem), v = c.problem.speed, h = c.problem.height;
    const std::vector<Recorder::Row> bomb = rec.Of(kBomb);
    ASSERT_GT(bomb.size(), 50u) << c.name;
    for (const Recorder::Row& r : bomb) {
      const Real t = r.body.t;
      ASSERT_NEAR(r.body.position.x, v * std::cos(a) * t, 1e-9) << c.name << " t=" << t;
      ASSERT_NEAR(r.body.position.y, h - v * std::sin(a) * t - kGravity * t * t / 2, 1e-9)
          << c.name << " t=" << t;
      ASSERT_NEAR(r.body.velocity.x, v * std::cos(a), 1e-9) << c.name;
      ASSERT_NEAR(r.body.velocity.y, -v * std::sin(a) - kGravity * t, 1e-9) << c.name;
      ASSERT_EQ(r.target.x, c.s) << c.name;
      ASSERT_EQ(r.target.y, 0) << c.name;
      // The flight's clock runs at TimeStep a frame from the first one.
      ASSERT_NEAR(r.time, (r.frame + 1) * TimeStep, 1e-9) << c.name;
    }
    // The bomb's clock starts at the release: one step in its first frame.
    EXPECT_NEAR(bomb.front().body.t, TimeStep, 1e-12) << c.name;
    EXPECT_NEAR(bomb.back().body.t - bomb.front().body.t, (bomb.size() - 1) * TimeStep, 1e-9);
  }
}

TEST(FlightObserver, ReleasePullOutAndGroundTestEachOnce) {
  for (const Case& c : Cases()) {
    Recorder rec;
    FlyWhole(c.problem, c.s, &rec);
    const RunHeights hs = HeightsOf(c.problem);
    const Real a = AngleRadians(c.problem), v = c.problem.speed;
    ASSERT_EQ(rec.releases.size(), 1u) << c.name;
    const FlightMoment& rel = rec.releases[0];
    EXPECT_EQ(rel.position.x, 0) << c.name;
    EXPECT_EQ(rel.position.y, hs.release) << c.name;
    EXPECT_NEAR(rel.velocity.x, v * std::cos(a), 1e-9) << c.name;
    EXPECT_NEAR(rel.velocity.y, -v * std::sin(a), 1e-9) << c.name;
    EXPECT_EQ(rec.Of(kBomb).front().frame, rel.frame) << c.name;

    ASSERT_EQ(rec.pull_outs.size(), 1u) << c.name;
    const FlightMoment& out = rec.pull_outs[0];
    EXPECT_LE(out.position.y, hs.pull_out) << c.name;
    EXPECT_GT(out.position.y, hs.pull_out - v * std::sin(a) * TimeStep) << c.name;
    EXPECT_NEAR(out.velocity.y, v * std::sin(a), 1e-9) << c.name;  // climbing away
    EXPECT_GT(out.frame, rel.frame) << c.name;

    ASSERT_EQ(rec.ground_tests.size(), 1u) << c.name;
    const GroundTestReport& g = rec.ground_tests[0];
    EXPECT_EQ(g.outcome, c.outcome) << c.name;
    EXPECT_EQ(g.frame, rec.Of(kBomb).back().frame) << c.name;
    const Real x_at_test = rec.Of(kBomb).back().body.position.x;
    // The test fires at the first step at or below 105 m: the bomb is then past
    // the point where the exact path crosses that height, by less than one step.
    Problem at_test = c.problem;
    at_test.height -= int(kGroundLevel + kGroundMargin);
    const Real crossing = ExactAnswer(at_test);
    EXPECT_GE(x_at_test, crossing - 1e-6) << c.name;
    EXPECT_LT(x_at_test, crossing + v * std::cos(a) * TimeStep) << c.name;
    // The landing is where that fall meets the ground: the exact answer's
    // point, after the test, measured from the target at s.
    ASSERT_TRUE(g.landing.has_value()) << c.name;
    EXPECT_NEAR(g.landing->position.x, ExactAnswer(c.problem), 1e-6) << c.name;
    EXPECT_EQ(g.landing->position.y, 0) << c.name;
    EXPECT_NEAR(g.landing->miss, ExactAnswer(c.problem) - c.s, 1e-6) << c.name;
    EXPECT_GT(g.landing->time, g.time) << c.name;
    EXPECT_LT(g.landing->time, g.time + 1) << c.name;
    EXPECT_NEAR(g.landing->velocity.x, v * std::cos(a), 1e-9) << c.name;
    EXPECT_LT(g.landing->velocity.y, rec.Of(kBomb).back().body.velocity.y) << c.name;
  }
}

TEST(FlightObserver, AKeyBeforeTheGroundTestIsItsOutcome) {
  Scene scene("wait:3000 char:97");
  Recorder rec;
  PlayBombingRun({.answer = 3295, .observer = &rec});
  ASSERT_EQ(rec.ground_tests.size(), 1u);
  EXPECT_EQ(rec.ground_tests[0].outcome, Outcome::None);
  EXPECT_FALSE(rec.ground_tests[0].landing.has_value());
  EXPECT_EQ(rec.ground_tests[0].frame, rec.frames);  // the frame it did not fly
  EXPECT_GT(rec.frames, 100);
}

TEST(FlightObserver, AKeyAfterTheGroundTestAddsNothing) {
  Scene scene("wait:7000 char:97");  // in the climb-out
  Recorder rec;
  PlayBombingRun({.answer = 3295, .observer = &rec});
  ASSERT_EQ(rec.ground_tests.size(), 1u);
  EXPECT_EQ(rec.ground_tests[0].outcome, Outcome::Hit);
}

TEST(FlightObserver, TheProgramsStartHandsTheListenerToEveryFlight) {
  // Title, the demonstration, a short-statement answer, out.
  std::string error;
  pc::HeadlessHost host(*pc::ParseKeys(
      "Space Down Down Down Enter wait:12000 Space Up Enter type:2000 Enter wait:12000 Space Esc",
      &error));
  pc::Machine m(host);
  m.data_dir = testing_support::TestPc::DataDir();
  Recorder rec;
  const int code = pc::RunProgram(m, [&] { return ProgramMainFor(Lesson{.observer = &rec}, {}); });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(rec.ground_tests.size(), 2u);
  EXPECT_EQ(rec.ground_tests[0].outcome, Outcome::Hit);
  EXPECT_EQ(rec.ground_tests[1].outcome, Outcome::Miss);
  EXPECT_EQ(rec.releases.size(), 2u);
  EXPECT_EQ(rec.flights, 2);
}

}  // namespace
}  // namespace divebomb
