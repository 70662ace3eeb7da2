// The demonstration: the exact distance s of the problem being posed, rounded
// to whole metres, then a flight with it.
#include "sim/demonstration.h"

#include "sim/bombing_run.h"
#include "sim/variant.h"

namespace divebomb {

void Demonstrate(Lesson& lesson) {
  lesson.answer = RoundedAnswer(lesson.problem);
  PlayBombingRun(lesson);
}

}  // namespace divebomb
