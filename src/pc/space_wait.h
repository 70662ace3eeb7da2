// The wait for the blank that ends a screen, one loop for all of them, with the
// two ways in which the screens read the two codes of an extended key.
#pragma once

#include <functional>

namespace pc {

// An extended key comes as character 0 and then its scan code.
enum class ExtendedKey {
  // Each code is read on its own and compared with the blank, so a key whose
  // scan code is 32 (Alt+D) ends the wait too.
  kEachCodeCompared,
  // The scan code is read at once with its 0 and both are dropped: no extended
  // key ends the wait.
  kBothDropped,
};

// Reads keys until a blank (code 32); every other key is dropped. Without an
// idle step the wait blocks in readkey; with one it polls keypressed and runs
// `idle` on each pass that finds no key (the screen's animation, at the pace
// the step sets: with no pause in it, one pass a keypressed).
void WaitForSpace(ExtendedKey extended, const std::function<void()>& idle = nullptr);

}  // namespace pc
