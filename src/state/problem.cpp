// The problem of this run of the program, the default one until start-up
// sets another.
#include "state/problem.h"

namespace divebomb {

Problem CurrentProblem = kDefaultProblem;

}  // namespace divebomb
