// The bombing run: the graphics scene where the bomber dives, releases the
// bomb at the lesson's answer s and the outcome is shown.
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// Plays one flight of the lesson's problem with its answer, shows hit or miss
// and waits at the prompt; leaves the screen in text mode.
void PlayBombingRun(const Lesson& lesson);

}  // namespace divebomb
