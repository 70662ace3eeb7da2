// The questions before the title when the lesson starts for a card: the number
// of the pupil's variant and the pupil's name, typed into windows in the
// menu's look.
#pragma once

#include <string>

#include "state/problem.h"

namespace divebomb {

// Asks for the variant (0 to 999); Esc or an empty answer is the default problem.
Problem AskVariant();

// Asks for the pupil's name, as typed (UTF-8); empty for Esc or an empty answer.
std::string AskPupilName();

}  // namespace divebomb
