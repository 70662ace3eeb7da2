// The full statement of the problem in a blue framed window over the menu,
// waiting for Space.
#pragma once

namespace divebomb {

void ShowFullStatement();

}  // namespace divebomb
