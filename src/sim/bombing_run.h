// The bombing run: the graphics scene where the bomber dives, releases the
// bomb at the distance in AnswerS and the outcome is shown.
#pragma once

namespace divebomb {

// Plays one flight with the distance in AnswerS, shows hit or miss and waits
// at the prompt; leaves the screen in text mode.
void PlayBombingRun();

}  // namespace divebomb
