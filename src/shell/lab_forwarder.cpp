// Turning the flight's reports into the lab's records: the climbing plane is
// the diving one after its pull-out, so both are the host's "plane in the dive".
#include "shell/lab_forwarder.h"

#include <array>
#include <optional>

#include "sim/body.h"
#include "sim/landing.h"
#include "sim/result_card.h"
#include "sim/run_constants.h"
#include "sim/sprite_set.h"
#include "sim/scene_layout.h"
#include "sim/variant.h"

namespace divebomb {

namespace {

// No default case: a role outside the four listed also leaves the switch and is reported as the
// diving plane.
pc::LabBody LabBodyOf(BodyRole role) {
  switch (role) {
    case kLevelPlane: return pc::LabBody::kPlaneLevel;
    case kBomb: return pc::LabBody::kBomb;
    case kDivingPlane:
    case kClimbingPlane: break;
  }
  return pc::LabBody::kPlaneDive;
}

}  // namespace

// Sends the sink the whole geometry of a flight before its events and frames. With x = s - X, the
// target lies at x = s and a column is col0 + px_per_m * x, so x = s lands on kOriginColumn. The
// exact answer is computed only when exact_shown is set; otherwise exact_s stays empty and the
// record doesn't give it away.
void LabForwarder::Began(const Problem& problem, Real s, bool exact_shown) {
  using namespace layout;
  const RunHeights hs = HeightsOf(problem);
  // The extents are last offsets, counted from 0, so a width is the extent plus 1: an extent of 9
  // covers 10 pixels.
  const Real plane_w = kPlaneExtentW + 1, plane_h = kPlaneExtentH + 1;
  // The scene's X runs from the target away from it: X = s - x.
  sink_.FlightBegan({.height = Real(problem.height), .speed = Real(problem.speed),
                     .angle_deg = Real(problem.angle), .gravity = kGravity, .s = s,
                     .exact_s = exact_shown ? std::optional<double>(ExactAnswer(problem)) : std::nullopt,
                     .frame_s = TimeStep,
                     .frame_wait_s = kFrameWaitMs / 1000.0,
                     .col0 = kOriginColumn - kPixelsPerMetre * s, .row0 = Real(kGroundRow),
                     .px_per_m = kPixelsPerMetre, .cruise = hs.cruise, .pull_out = hs.pull_out,
                     .level_start_x = s - kLevelStartX,
                     .dive_start_x = s - DiveStartX(problem, hs, s),
                     .plane_picture = {kPlaneOffsetX, kPlaneOffsetY, plane_w, plane_h},
                     .level_picture = {kLevelPlaneOffsetX, kPlaneOffsetY, plane_w, plane_h},
                     .bomb_picture = {0, 0, kBombExtentW + 1, kBombExtentH + 1},
                     .card = {kResultLeft, kResultTop, kCardWidth, kCardHeight},
                     .prompt = {kPromptLeft, kPromptTop, kRight + 1 - kPromptLeft, kPromptHeight},
                     .target = {kTargetLeft, kTargetTop, kTargetRight + 1 - kTargetLeft,
                                kTargetBottom + 1 - kTargetTop}});
}

void LabForwarder::Ended() { sink_.FlightEnded(); }

// Passes on time and position only; the velocity and miss fields keep their defaults.
void LabForwarder::Released(const FlightMoment& m) {
  sink_.FlightEvent({pc::LabEventKind::kRelease, m.time, m.position.x, m.position.y});
}

void LabForwarder::PulledOut(const FlightMoment& m) {
  sink_.FlightEvent({pc::LabEventKind::kPullOut, m.time, m.position.x, m.position.y});
}

void LabForwarder::GroundTested(const GroundTestReport& r) {
  // Stands when there is no outcome or no landing; its zeros are then no real position.
  pc::LabEvent e{pc::LabEventKind::kKeyEnded, r.time, 0, 0};
  if (r.outcome != Outcome::None && r.landing) {
    const LandingPoint& l = *r.landing;
    // With a landing, any outcome but Hit becomes a miss. The time is the landing's own, not the
    // report's.
    e = {r.outcome == Outcome::Hit ? pc::LabEventKind::kHit : pc::LabEventKind::kMiss, l.time,
         l.position.x, l.position.y, l.velocity.x, l.velocity.y, l.miss, OnTarget(l.miss)};
  }
  sink_.FlightEvent(e);
}

void LabForwarder::Frame(const FrameReport& r) {
  // Sized for one sample a body, so r.bodies must not exceed kBodyCount; n counts those filled,
  // and the sink gets only these, in the report's order.
  std::array<pc::LabSample, kBodyCount> samples{};
  size_t n = 0;
  for (const BodyReport& b : r.bodies)
    samples[n++] = {LabBodyOf(b.role), b.position.x, b.position.y, b.velocity.x, b.velocity.y};
  sink_.FlightFrame({.t = r.time, .bodies = {samples.data(), n}});
}

}  // namespace divebomb
