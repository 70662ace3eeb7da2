// The flight of a bombing run: the scene, the four bodies of the bomber and its
// bomb, and one frame with the release, pull-out, dive start and the outcome.
#pragma once

#include <array>
#include <cstdint>

#include "sim/body.h"
#include "sim/flight_observer.h"
#include "sim/lesson.h"
#include "sim/outcome.h"
#include "sim/variant.h"

namespace divebomb {

// Slot 0 is unused; rebuilt at the start of every flight.
extern std::array<Body, kBodyCount + 1> Bodies;

struct FlightState {
  bool Released = false;    // the bomb has been let go
  bool Lost = false;        // the bomb missed: the siren sounds
  uint8_t CycleStep = 0;    // green level 0..3 of the cycling colour 9
  Outcome Result = Outcome::None;
  RunHeights Heights{};     // the problem's, worked out once at set-up
  Real S = 0;               // the answer: the bomb starts at X = S
  int Frame = 0;            // frames begun
  Real Time = 0;            // the flight's clock, s: the sum of the frames' steps
  FlightObserver* Observer = nullptr;
};

// Seeds the random source, enters graphics, loads the images, draws the sky,
// clouds, ground and target and creates the bodies for the lesson's answer and
// problem; the lesson's observer, if any, hears the flight.
void SetUpFlight(FlightState& f, const Lesson& lesson);
// One frame. False when the flight is over: a key was waiting at its start
// (not read) or no body is visible any more at its end.
bool FlightFrame(FlightState& f);
// Steps colour 9 through red, orange and yellow; sounds the siren after a miss.
void CycleExplosion(FlightState& f);

}  // namespace divebomb
