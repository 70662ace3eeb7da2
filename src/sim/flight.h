// The flight of a bombing run: the scene, the four bodies of the bomber and its
// bomb, and one frame with the release, pull-out, dive start and the outcome.
#pragma once

#include <array>
#include <cstdint>

#include "sim/body.h"
#include "state/problem.h"

namespace divebomb {

// The bodies by role; a higher index is drawn later, on top.
enum BodyRole : int { kDivingPlane = 1, kBomb = 2, kClimbingPlane = 3, kLevelPlane = 4 };
constexpr int kBodyCount = 4;
// Slot 0 is unused; rebuilt at the start of every flight.
extern std::array<Body, kBodyCount + 1> Bodies;

enum class Outcome : uint8_t { None, Hit, Miss };

struct FlightState {
  bool Released = false;    // the bomb has been let go
  bool Lost = false;        // the bomb missed: the siren sounds
  uint8_t CycleStep = 0;    // green level 0..3 of the cycling colour 9
  Outcome Result = Outcome::None;
  Real ReleaseHeight = 5000;  // the problem's h
  Real PullOutHeight = 4500;
};

// Seeds the random source, enters graphics, loads the images, draws the sky,
// clouds, ground and target and creates the bodies for the distance s and the
// problem's height, speed and angle.
void SetUpFlight(FlightState& f, int16_t s, const Problem& p = CurrentProblem);
// One frame. False when the flight is over: a key was waiting at its start
// (not read) or no body is visible any more at its end.
bool FlightFrame(FlightState& f);
// Steps colour 9 through red, orange and yellow; sounds the siren after a miss.
void CycleExplosion(FlightState& f);

}  // namespace divebomb
