// The answer field: the pupil types the distance s as up to four digits; an
// Enter is accepted only within the problem's range; Esc gives up.
#pragma once

#include <cstdint>
#include <optional>

namespace divebomb {

// The accepted bounds of s in metres for the fixed problem; both belong to the
// range.
constexpr int16_t kAnswerMin = 700;
constexpr int16_t kAnswerMax = 6500;

// Reads digits at the cursor in the console's current colours until an Enter
// with a value from min to max (result := that value) or Esc (result := 0). A
// refused Enter beeps and editing goes on. min is at least 1, so 0 stays Esc's.
void ReadAnswer(int16_t& result, int16_t min = kAnswerMin, int16_t max = kAnswerMax);

// The same digit entry for a number from 0 to max; nothing for Esc or an Enter
// on the empty field.
std::optional<int> ReadNumber(int max);

}  // namespace divebomb
