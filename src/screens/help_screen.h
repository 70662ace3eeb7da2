// The help window: the program's keys and its version, in a brown framed
// window over the menu, waiting for Space.
#pragma once

namespace divebomb {

void ShowHelp();

}  // namespace divebomb
