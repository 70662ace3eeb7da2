// The flight's sprites turned to the problem's dive angle: the diving and the
// climbing bomber and the bomb, drawn from the same art as the image files.
#pragma once

namespace divebomb {

// The bomb's nose points this much steeper than the dive, as in the files.
constexpr int kBombExtraDegrees = 5;
// The angle the image files were drawn for.
constexpr int kFileSpriteDegrees = 45;

// Replaces the loaded images of the diving plane, the bomb and the climbing
// plane by ones drawn for a dive at `degrees`; at 45 degrees the files' images
// stay. A pair whose file did not load stays empty, as without the turn.
void TurnSpritesTo(int degrees);

}  // namespace divebomb
