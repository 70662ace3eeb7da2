// The teacher's answer key: for each variant its numbers, the exact answer, the
// admissible answers and the hit window, found by flying the real run.
#pragma once

#include <functional>
#include <string>

#include "classkit/flight_probe.h"
#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

// Flies answer s of problem p, each call on a machine of its own.
using FlyAnswer = std::function<Landing(const Problem& p, int s)>;

struct AnswerKeyRow {
  int n = 0;  // the variant, 0 for the default problem
  Problem problem;
  Real exact = 0;                    // the closed form, metres
  int range_min = 0, range_max = 0;  // admissible answers
  int hit_min = 0, hit_max = 0;      // the first and last answer that hit; 0 if none
  int flights = 0;                   // flights the search took
  std::string fault;                 // empty when the row holds; else what is wrong
};

// Variant n of the key: 0 is the default problem.
Problem KeyProblem(int n);

// Finds the hit window of variant n. The landing point moves with s in one
// direction, so the hits form one window around the exact answer: each edge
// is searched from the extreme admissible answer and the exact answer (secant
// steps on the landing point, with halving where they stall), then confirmed
// by flying the edge and its outside neighbour once more. A flight without an
// outcome, an exact answer that misses or an edge that does not confirm is a
// fault of the row.
AnswerKeyRow FindAnswerKey(int n, const FlyAnswer& fly);

}  // namespace divebomb
