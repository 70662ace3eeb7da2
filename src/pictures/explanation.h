// The physics explanation screen: physics.pcx with its palette, a prompt, and
// the prompt's colour flickering when the program was started with "b".
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// The picture file the screen shows.
inline constexpr char kExplanationPicture[] = "physics.pcx";

// The sheet of the lesson's problem, until Space.
void ShowExplanation(const Lesson& lesson);

}  // namespace divebomb
