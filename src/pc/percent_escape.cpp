// %XY escapes decoded byte by byte.
#include "pc/percent_escape.h"

namespace pc {

// Turns %XY escapes back into bytes in one pass; HexDigitValue's -1 tells PercentDecoded that an
// escape is broken.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view s, bool plus_is_blank) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (plus_is_blank && s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigitValue(s[i + 1]) >= 0 &&
               HexDigitValue(s[i + 2]) >= 0) {
      out += char(HexDigitValue(s[i + 1]) * 16 + HexDigitValue(s[i + 2]));
      // The loop's ++i passes the third character. Decoded bytes are not scanned again: %2541
      // gives %41, not A.
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace pc
