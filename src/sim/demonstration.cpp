// Placeholder until the screen is built: the menu entry returns at once.
#include "sim/demonstration.h"

namespace divebomb {

void Demonstrate() {}

}  // namespace divebomb
