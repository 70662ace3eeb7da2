// The test mode: with --exam the lesson hides the exact answer (the menu's
// hint, the demonstration, the explanation) until the pupil's first hit.
#include "state/exam.h"

namespace divebomb {

bool ExamMode = false;
bool FirstHitMade = false;

}  // namespace divebomb
