// The text cursor switched off and on, and a character written into the cell
// under the cursor without moving it.
#pragma once

#include <cstdint>

namespace divebomb {

void HideCursor();
void ShowCursor();
void PutCharNoAdvance(uint8_t page, uint8_t ch);

}  // namespace divebomb
