// Placeholder until the screen is built: the menu entry returns at once.
#include "pictures/explanation.h"

namespace divebomb {

void ShowExplanation() {}

}  // namespace divebomb
