// UTF-8 by Unicode's table of well-formed sequences: the range that a lead byte
// admits for the next byte rules out overlong forms, surrogates, past U+10FFFF.
#include "pc/utf8.h"

#include <cstdint>

namespace pc {
namespace {

struct Lead {
  int extra = 0;                 // continuation bytes that follow
  uint8_t lo = 0x80, hi = 0xBF;  // the range of the first continuation byte
};

std::optional<Lead> LeadOf(uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return Lead{1};
  if (b == 0xE0) return Lead{2, 0xA0, 0xBF};  // no overlong forms
  if (b == 0xED) return Lead{2, 0x80, 0x9F};  // no surrogates
  if (b >= 0xE1 && b <= 0xEF) return Lead{2};
  if (b == 0xF0) return Lead{3, 0x90, 0xBF};  // no overlong forms
  if (b == 0xF4) return Lead{3, 0x80, 0x8F};  // nothing past U+10FFFF
  if (b >= 0xF1 && b <= 0xF3) return Lead{3};
  return std::nullopt;  // a continuation byte, C0, C1 or F5 to FF
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<uint8_t>(s[i++]);
  if (b0 < 0x80) return b0;
  const std::optional<Lead> lead = LeadOf(b0);
  if (!lead) return std::nullopt;
  char32_t cp = b0 & (0x7F >> (lead->extra + 1));
  uint8_t lo = lead->lo, hi = lead->hi;
  for (int k = 0; k < lead->extra; ++k) {
    if (i >= s.size()) return std::nullopt;
    const auto b = static_cast<uint8_t>(s[i]);
    if (b < lo || b > hi) return std::nullopt;
    cp = cp << 6 | (b & 0x3F);
    ++i;
    lo = 0x80, hi = 0xBF;
  }
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace pc
