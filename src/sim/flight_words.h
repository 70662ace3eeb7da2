// The flight in words, for the screen's description: its start, the release
// of the bomb, and the outcome with how far from the target the bomb fell.
#pragma once

#include <cstdint>
#include <string>

#include "sim/flight.h"
#include "state/real.h"

namespace divebomb {

// The description of a flight's first frame (UTF-8).
std::string FlightStartWords(int16_t s);
std::string ReleaseWords(int16_t s, Real height);
// landing_x: the bomb's X at the ground test (the target's hit zone is centred
// on kHitCentre; smaller X is further right, past the target).
std::string OutcomeWords(Outcome result, int16_t s, Real landing_x);

// The same words given to the machine as the graphics screen's description.
void NoteFlightStart(int16_t s);
void NoteRelease(int16_t s, Real height);
void NoteOutcome(Outcome result, int16_t s, Real landing_x);

}  // namespace divebomb
