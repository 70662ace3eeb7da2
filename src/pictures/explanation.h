// The physics explanation screen: physics.pcx with its palette, a prompt, and
// the prompt's colour flickering when the program was started with "b".
#pragma once

namespace divebomb {

// The picture file the screen shows.
inline constexpr char kExplanationPicture[] = "physics.pcx";

void ShowExplanation();

}  // namespace divebomb
