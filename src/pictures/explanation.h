// The physics explanation screen: physics.pcx with its palette, a prompt, and
// the prompt's colour flickering when the program was started with "b".
#pragma once

#include "sim/lesson.h"

namespace divebomb {

// The picture file the screen shows.
inline constexpr char kExplanationPicture[] = "physics.pcx";

// Set where the program carries no picture file (the web page): the fixed
// problem's sheet is then drawn as any other's, which gives the picture file's
// pixels and palette (the file is drawn by the same code).
extern bool DrawFixedSheet;

// The sheet of the lesson's problem, until Space.
void ShowExplanation(const Lesson& lesson);

}  // namespace divebomb
