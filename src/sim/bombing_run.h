// The bombing run: the graphics scene where the bomber dives, releases the
// bomb at the distance in AnswerS and the outcome is shown.
#pragma once

#include "sim/flight.h"
#include "state/real.h"

namespace divebomb {

struct RunEnd {
  Outcome outcome = Outcome::None;  // None: a key ended the flight before it
  Real landing_x = 0;               // the bomb's X at the ground test, with an outcome
};

// Plays one flight with the distance in AnswerS, shows hit or miss and waits
// at the prompt; leaves the screen in text mode.
RunEnd PlayBombingRun();

}  // namespace divebomb
