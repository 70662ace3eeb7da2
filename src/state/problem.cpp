// The problem of this run of the program.
#include "state/problem.h"

namespace divebomb {

Problem CurrentProblem = kDefaultProblem;

}  // namespace divebomb
