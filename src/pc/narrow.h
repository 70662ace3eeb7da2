// Checked narrowing: a value converted to a smaller integer type only when it
// fits; one that would not fit is a fault and is reported, never wrapped.
#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <utility>

#include "pc/fixed.h"

namespace pc {

// Throws std::range_error with what; without exceptions (the browser's build)
// writes it to standard error and aborts.
[[noreturn]] void NarrowingFailed(const std::string& what);

// v as To. An integer must lie in To's range; a floating value is truncated
// towards zero as a plain conversion does and must then lie in it (NaN never
// does). Otherwise NarrowingFailed: the caller's arithmetic went wrong.
template <std::integral To, typename From>
  requires std::integral<From> || std::floating_point<From>
constexpr To Narrow(From v) {
  if constexpr (std::integral<From>) {
    if (!std::in_range<To>(v))
      NarrowingFailed("narrowing " + std::to_string(v) + " out of range");
    return static_cast<To>(v);
  } else {
    // Truncation lands in range for v in (min - 1, max + 1); where From cannot
    // tell min - 1 from min, its values near min are whole numbers anyway.
    constexpr From kLow = From(std::numeric_limits<To>::min());
    constexpr From kPastHigh = From(std::numeric_limits<To>::max()) + 1;
    constexpr bool kLowMinusOne = kLow - 1 < kLow;
    if (!((kLowMinusOne ? v > kLow - 1 : v >= kLow) && v < kPastHigh))
      NarrowingFailed("narrowing " + FixedOf(double(v), 6) + " out of range");
    return static_cast<To>(v);
  }
}

}  // namespace pc
