// How a flight ended for the pupil's answer: a hit, a miss, or neither (a key
// ended it before the ground test).
#pragma once

#include <cstdint>

namespace divebomb {

enum class Outcome : uint8_t { None, Hit, Miss };

}  // namespace divebomb
