// What a flight tells its observer, worked out from the scene's bodies: their
// points and velocities in the problem's frame, frame by frame and at events.
#pragma once

#include <array>

#include "sim/flight.h"

namespace divebomb {

// Which bodies a frame stepped, by role.
using MovedBodies = std::array<bool, kBodyCount + 1>;

// Tell the observer, if any, that the flight begins and that it has ended.
void ReportBegin(const FlightState& f, const Lesson& lesson);
void ReportEnd(const FlightState& f);
// Tell the observer, if any, of the release (the bomb at its start) and of the
// pull-out (the climbing plane starting from the diving plane's point).
void ReportRelease(const FlightState& f);
void ReportPullOut(const FlightState& f);
// Tells the observer, if any, about the frame just flown.
void ReportFrame(const FlightState& f, const MovedBodies& moved);
// Tells the observer, if any, about the ground test or a key that came first.
void ReportGroundTest(const FlightState& f, Outcome outcome);

}  // namespace divebomb
