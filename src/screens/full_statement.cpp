// Placeholder until the screen is built: the menu entry returns at once.
#include "screens/full_statement.h"

namespace divebomb {

void ShowFullStatement() {}

}  // namespace divebomb
