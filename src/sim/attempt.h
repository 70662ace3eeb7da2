// A flown answer of the pupil's, as the lesson reports it to whoever keeps a
// log: the problem, the answer, the outcome and where the bomb came down.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sim/outcome.h"
#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

struct Attempt {
  Problem problem;
  int s = 0;                   // the pupil's answer, metres
  Outcome outcome = Outcome::None;  // None: a key ended the flight first
  std::optional<Real> off;     // the target's x minus the landing's; positive: short of it
};

// Called after each flight of the short statement's answer; empty: nobody listens.
using AttemptListener = std::function<void(const Attempt&)>;

// The attempt as one JSON object (no line end), with the time given as text.
std::string AttemptJson(const Attempt& a, const std::string& time);

}  // namespace divebomb
