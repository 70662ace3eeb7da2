// The answer field: the pupil types the distance s as up to four digits, and
// an Enter is accepted only for 700 to 6500; Esc gives up.
#pragma once

#include <cstdint>

namespace divebomb {

// The accepted bounds of s in metres; both belong to the range.
constexpr int16_t kAnswerMin = 700;
constexpr int16_t kAnswerMax = 6500;

// Reads digits at the cursor in the console's current colours until an Enter
// with a value in range (result := that value) or Esc (result := 0). A refused
// Enter beeps and editing goes on.
void ReadAnswer(int16_t& result);

}  // namespace divebomb
