// %XY escapes, as D-Bus addresses and web addresses write bytes: the value of
// a hex digit, and a text with its escapes decoded.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// 0 to 15 for a hex digit of either case, else -1.
int HexDigitValue(char c);

// The text with each %XY replaced by the byte XY (a broken escape stays as it
// is); with plus_is_blank, as a web form writes it, '+' is a blank.
std::string PercentDecoded(std::string_view s, bool plus_is_blank = false);

}  // namespace pc
