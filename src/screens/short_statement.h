// The short statement: the problem's data in school layout, the pupil's answer
// s, and the bombing run with it.
#pragma once

namespace divebomb {

void ShowShortStatement();

}  // namespace divebomb
