// One answer flown through the real bombing run on a fresh machine of its own:
// its outcome and where the bomb came down, for the answer key's search and
// for checking a logged attempt.
#pragma once

#include <string>

#include "sim/attempt.h"
#include "sim/flight.h"
#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

struct Landing {
  Outcome outcome = Outcome::None;
  Real x = 0;  // the bomb's X at the ground test, metres (the target's mark is at 60)
  // Where its fall meets the ground less the target's x, as the lesson says
  // and logs it: positive long; 0 without an outcome.
  Real miss = 0;
};

// Flies answer s of problem p on a new machine with the data folder, from the
// set-up to the frame of the outcome (or to the end of a flight without one).
Landing FlyOnFreshMachine(const std::string& data_dir, const Problem& p, int s);

// The attempt at answer s of problem p as the lesson would log it, flown so.
Attempt FlownAttempt(const std::string& data_dir, const Problem& p, int s);

}  // namespace divebomb
