// Placeholder until the screen is built: the menu entry returns at once.
#include "screens/short_statement.h"

namespace divebomb {

void ShowShortStatement() {}

}  // namespace divebomb
