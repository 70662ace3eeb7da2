// Placeholder until the screen is built: the menu entry returns at once.
#include "screens/help_screen.h"

namespace divebomb {

void ShowHelp() {}

}  // namespace divebomb
