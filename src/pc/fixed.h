// Numbers written with a fixed number of decimals, as printf's "%.*f" writes
// them, without printf (whose floating-point part is the largest piece of
// library code the web page would otherwise carry).
#pragma once

#include <string>

namespace pc {

// x with `decimals` digits after the point (none and no point for 0; a
// negative count means 6, as printf takes it): the exact value rounded to
// nearest, ties to even; "-" for a negative sign bit (so -0.04 is "-0.0");
// "inf", "nan" and their negatives as printf writes them.
std::string FixedOf(double x, int decimals);

}  // namespace pc
