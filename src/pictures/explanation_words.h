// The explanation sheet as text: its derivation line by line with the problem's
// numbers, as a good alternative text for the picture.
#pragma once

#include <string>
#include <vector>

#include "state/problem.h"

namespace divebomb {

// UTF-8 lines, from the data to the answer.
std::vector<std::string> ExplanationLines(const Problem& p);

// Gives the lines and the screen's prompt to the machine as the description of
// the explanation screen.
void NoteExplanation(const Problem& p);

}  // namespace divebomb
