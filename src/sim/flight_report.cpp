// The scene's world (X from the target, growing away from it; Y the height)
// turned into the problem's frame: x = s - X from below the release, y = Y.
#include "sim/flight_report.h"

#include <optional>

#include "sim/landing.h"

namespace divebomb {

namespace {

PhysVec PositionOf(const FlightState& f, const Body& b) { return {f.S - b.X, b.Y}; }

// The body's velocity at its clock: the start velocity plus the acceleration's part.
PhysVec VelocityOf(const Body& b) { return {-(b.VX + b.AX * b.T), b.VY + b.AY * b.T}; }

}  // namespace

void ReportBegin(const FlightState& f, const Lesson& lesson) {
  if (f.Observer != nullptr) f.Observer->Began(lesson.problem, f.S, lesson.AnswerShown());
}

void ReportEnd(const FlightState& f) {
  if (f.Observer != nullptr) f.Observer->Ended();
}

void ReportRelease(const FlightState& f) {
  if (f.Observer == nullptr) return;
  const Body& bomb = Bodies[kBomb];
  f.Observer->Released({.frame = f.Frame, .time = f.Time, .position = PositionOf(f, bomb),
                        .velocity = VelocityOf(bomb)});
}

void ReportPullOut(const FlightState& f) {
  if (f.Observer == nullptr) return;
  f.Observer->PulledOut({.frame = f.Frame, .time = f.Time,
                         .position = PositionOf(f, Bodies[kDivingPlane]),
                         .velocity = VelocityOf(Bodies[kClimbingPlane])});
}

void ReportFrame(const FlightState& f, const MovedBodies& moved) {
  if (f.Observer == nullptr) return;
  std::array<BodyReport, kBodyCount> rows{};
  size_t n = 0;
  for (int i = 1; i <= kBodyCount; ++i) {
    if (!moved[size_t(i)]) continue;
    const Body& b = Bodies[size_t(i)];
    rows[n++] = {.role = BodyRole(i), .t = b.T, .position = PositionOf(f, b),
                 .velocity = VelocityOf(b)};
  }
  f.Observer->Frame({.frame = f.Frame, .time = f.Time, .bodies = {rows.data(), n},
                     .target = {f.S, 0}});
}

void ReportGroundTest(const FlightState& f, Outcome outcome) {
  if (f.Observer == nullptr) return;
  std::optional<LandingPoint> landing;
  if (outcome != Outcome::None) {
    const Body& bomb = Bodies[kBomb];
    landing = LandingFrom(f.Time, PositionOf(f, bomb), VelocityOf(bomb), f.S);
  }
  f.Observer->GroundTested(
      {.frame = f.Frame, .time = f.Time, .outcome = outcome, .landing = landing});
}

}  // namespace divebomb
