// The demonstration: the exact distance s of the problem being posed, rounded
// to whole metres, then a flight with it.
#include "sim/demonstration.h"

#include "sim/bombing_run.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "state/problem.h"

namespace divebomb {

void Demonstrate() {
  AnswerS = RoundedAnswer(CurrentProblem);
  PlayBombingRun();
}

}  // namespace divebomb
