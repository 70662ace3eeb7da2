// Placeholder until the screen is built: the menu entry returns at once.
#include "pictures/title.h"

namespace divebomb {

void ShowTitle() {}

}  // namespace divebomb
