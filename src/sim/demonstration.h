// The demonstration: computes the exact distance s of the lesson's problem and
// plays the bombing run with it.
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// Stores the exact answer, to whole metres, as the lesson's answer and flies it.
void Demonstrate(Lesson& lesson);

}  // namespace divebomb
