// What a flight tells whoever listens: each frame's bodies and the target in
// the problem's own frame, and the release, the pull-out and the ground test.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sim/outcome.h"
#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

// The bodies by role; a higher index is drawn later, on top.
enum BodyRole : int { kDivingPlane = 1, kBomb = 2, kClimbingPlane = 3, kLevelPlane = 4 };
constexpr int kBodyCount = 4;

// A point or velocity in the problem's frame: metres (m/s), the origin on the
// ground below the point of release, x towards the target, y up.
struct PhysVec {
  Real x = 0;
  Real y = 0;
};

// One body after its step in a frame.
struct BodyReport {
  BodyRole role = kLevelPlane;
  Real t = 0;  // the body's own clock, s: the sum of its steps
  PhysVec position{};
  PhysVec velocity{};
};

// One frame of the flight. Frames count from 0; the flight's clock is the sum
// of the frames' time steps (TimeStep each) up to the end of this one.
struct FrameReport {
  int frame = 0;
  Real time = 0;
  std::span<const BodyReport> bodies;  // those that moved this frame, in drawing order
  PhysVec target{};
};

// The moment of the release (the bomb at its start) or of the pull-out (the
// climbing plane at the diving plane's last point), before that frame's step.
struct FlightMoment {
  int frame = 0;
  Real time = 0;  // the flight's clock at the start of the frame
  PhysVec position{};
  PhysVec velocity{};
};

// Where the bomb comes down (sim/landing.h works it out): its path met y = 0.
struct LandingPoint {
  Real time = 0;       // the flight's clock at that moment, s
  PhysVec position{};  // y = 0
  PhysVec velocity{};
  Real miss = 0;       // landing x minus the target's x = s: positive long, negative short
};

// The ground test: hit or miss (the lesson's own test, fired some tens of
// metres above the ground), with where the bomb's fall meets the ground; or a
// key that ended the flight before the bomb came down (no landing then).
struct GroundTestReport {
  int frame = 0;
  Real time = 0;
  Outcome outcome = Outcome::None;  // None: a key ended the flight first
  std::optional<LandingPoint> landing;
};

// Listens to a flight. It only reads: a flight with a listener is the same,
// pixel for pixel and sound for sound, as one without.
class FlightObserver {
 public:
  virtual ~FlightObserver() = default;
  // The scene is drawn and the bodies made, for the problem and the answer s;
  // before frame 0. exact_shown: whether the lesson may show the exact answer
  // now (a test hides it until the first hit), so a listener that shows the
  // pupil anything leaves it out otherwise.
  virtual void Began(const Problem& /*problem*/, Real /*s*/, bool /*exact_shown*/) {}
  // No frame follows: no body is visible any more, or a key ended the flight.
  virtual void Ended() {}
  virtual void Released(const FlightMoment&) {}
  virtual void PulledOut(const FlightMoment&) {}
  virtual void GroundTested(const GroundTestReport&) {}
  virtual void Frame(const FrameReport&) {}
};

// A listener that sits in front of another: every report goes on to the next
// one, if any; a relay overrides what it looks at and calls on.
class RelayObserver : public FlightObserver {
 public:
  explicit RelayObserver(FlightObserver* next) : next_(next) {}
  void Began(const Problem& p, Real s, bool exact_shown) override {
    if (next_) next_->Began(p, s, exact_shown);
  }
  void Ended() override {
    if (next_) next_->Ended();
  }
  void Released(const FlightMoment& m) override {
    if (next_) next_->Released(m);
  }
  void PulledOut(const FlightMoment& m) override {
    if (next_) next_->PulledOut(m);
  }
  void GroundTested(const GroundTestReport& r) override {
    if (next_) next_->GroundTested(r);
  }
  void Frame(const FrameReport& r) override {
    if (next_) next_->Frame(r);
  }

 private:
  FlightObserver* next_;
};

}  // namespace divebomb
