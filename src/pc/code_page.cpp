// The conversions every code page shares: texts to and from their bytes.
#include "pc/code_page.h"

#include <optional>

#include "pc/utf8.h"

namespace pc {
namespace {

// Screen glyphs of codes 0-31 (0 shows as a blank) and 127.
constexpr std::array<uint16_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr uint16_t kHouse = 0x2302;

}  // namespace

bool ChangeCodes(CodePage& out, std::string_view changes) {
  const auto hex = [](std::string_view h, unsigned& v) {
    v = 0;
    for (char c : h) {
      // Only capital hex digits count: "f0" is refused.
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + unsigned(d);
    }
    return !h.empty();
  };
  // Changes go into a copy, so a malformed one late in the list leaves out untouched.
  CodePage cp = out;
  for (std::string_view rest = changes; !rest.empty();) {
    const std::string_view change = rest.substr(0, rest.find(','));
    rest = change.size() < rest.size() ? rest.substr(change.size() + 1) : "";
    unsigned code = 0, u = 0;
    // The length is tested first, which keeps change[2] and both substr calls in range and limits
    // u to four digits, so it fits 16 bits. "F0=00B0" gives code 240 and sets high[112] to 0x00B0;
    // codes below 128 are refused, as the table has no place for them.
    if (change.size() != 7 || change[2] != '=' || !hex(change.substr(0, 2), code) || code < 128 ||
        !hex(change.substr(3), u))
      return false;
    cp.high[code - 128] = uint16_t(u);
  }
  out = cp;
  return true;
}

bool CodePageOf(std::string_view entry, CodePage& out) {
  const size_t comma = entry.find(',');
  int number = 0;
  for (char c : entry.substr(0, comma)) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  const CodePage* base = FindCodePage(number);
  if (!base) return false;
  CodePage cp = *base;
  if (comma != std::string_view::npos && !ChangeCodes(cp, entry.substr(comma + 1))) return false;
  out = cp;
  return true;
}

int CodeOf(uint32_t code_point, const CodePage& cp) {
  if (code_point < 0x80) return int(code_point);
  // The page's own table is searched before the shared glyphs, so a character found in both, such
  // as U+00A7 in a page that has it, gets its code from 128 up.
  for (int i = 0; i < 128; ++i)
    if (cp.high[size_t(i)] == code_point) return 128 + i;
  // Starts at 1 because the blank of code 0 is U+0020, already returned above as 32.
  for (int i = 1; i < 32; ++i)
    if (kLow[size_t(i)] == code_point) return i;
  return code_point == kHouse ? 127 : -1;
}

std::string Encode(std::string_view utf8, const CodePage& cp) {
  std::string out;
  out.reserve(utf8.size());
  // NextCodePoint moves i past what it read; the loop has no step of its own.
  for (size_t i = 0; i < utf8.size();) {
    // A bad sequence stands for one unknown character, as one the code page lacks.
    const std::optional<char32_t> u = NextCodePoint(utf8, i);
    const int c = u ? CodeOf(*u, cp) : -1;
    out += c < 0 ? '?' : char(c);
  }
  return out;
}

std::string Utf8Of(uint8_t code, const CodePage& cp) {
  std::string out;
  if (code >= 128)
    AppendUtf8(out, cp.high[code - 128u]);
  else if (code < 32)
    AppendUtf8(out, kLow[code]);
  else if (code == 127)
    AppendUtf8(out, kHouse);
  else
    out += char(code);
  return out;
}

std::string ToUtf8(std::string_view bytes, const CodePage& cp) {
  std::string out;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // CR and LF pass through as they are; Utf8Of would turn them into the glyphs U+266A and
    // U+25D9. Other control codes do become glyphs.
    out += c == '\r' || c == '\n' ? std::string(1, ch) : Utf8Of(c, cp);
  }
  return out;
}

}  // namespace pc
