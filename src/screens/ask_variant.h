// The question before the title when the lesson starts for a card: the number
// of the pupil's variant, typed into a window in the menu's look.
#pragma once

#include "state/problem.h"

namespace divebomb {

// Asks for the variant (0 to 999); Esc or an empty answer is the default problem.
Problem AskVariant();

}  // namespace divebomb
