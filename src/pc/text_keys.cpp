// UTF-8 decoding of typed text, each code point through code page 866.
#include "pc/text_keys.h"

#include <cstdint>

#include "pc/cp866.h"

namespace pc {
namespace {

// The code point at s[*i], advancing *i; -1 for a malformed sequence (one byte
// is skipped then).
int64_t NextCodePoint(std::string_view s, size_t* i) {
  const auto b0 = static_cast<uint8_t>(s[*i]);
  ++*i;
  int extra;
  uint32_t cp;
  uint32_t min;
  if (b0 < 0x80) return b0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return -1;
  }
  size_t j = *i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= s.size() || (static_cast<uint8_t>(s[j]) & 0xC0) != 0x80) return -1;
    cp = cp << 6 | (static_cast<uint8_t>(s[j]) & 0x3F);
  }
  *i = j;
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

}  // namespace

std::string KeysOfText(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const int64_t cp = NextCodePoint(utf8, &i);
    if (cp < 0) continue;
    const int c = Cp866Of(uint32_t(cp));
    if (c < 32 || c == 127) continue;  // unknown, or a control code
    out += char(c);
  }
  return out;
}

}  // namespace pc
