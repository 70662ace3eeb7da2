// The title screen: a background pattern, the two title lines and three turning
// pinwheels in graphics mode until Space.
#pragma once

namespace divebomb {

void ShowTitle();

}  // namespace divebomb
