// The short statement: the problem's data in school layout, the pupil's answer
// s, and the bombing run with it.
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// Shows the lesson's problem and reads s; an accepted s becomes the lesson's
// answer and is flown. Esc keeps the answer it had.
void ShowShortStatement(Lesson& lesson);

}  // namespace divebomb
