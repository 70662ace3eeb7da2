// Code page 850's table, the choice of the active code page and the fonts and
// conversions that follow it; code page 866 keeps its own tables in cp866.cpp.
#include "pc/code_page.h"

#include <array>
#include <optional>

#include "pc/cp866.h"
#include "pc/fonts.h"
#include "pc/utf8.h"

namespace pc {
namespace {

CodePage g_active = CodePage::k866;

// Unicode of codes 128-255 of code page 850.
constexpr std::array<uint16_t, 128> k850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

void SelectCodePage(CodePage cp) { g_active = cp; }
CodePage ActiveCodePage() { return g_active; }

const unsigned char* Font8x16(CodePage cp) { return cp == CodePage::k850 ? Font850(16) : kFont8x16; }
const unsigned char* Font8x8(CodePage cp) { return cp == CodePage::k850 ? Font850(8) : kFont8x8; }

int CodeOf(uint32_t code_point, CodePage cp) {
  if (cp == CodePage::k866) {
    // Code page 866 lacks the Ukrainian dotted i; the Latin letter has the
    // same glyph, as on the Ukrainian DOS screens of the time.
    if (code_point == 0x0456) return 'i';
    if (code_point == 0x0406) return 'I';
    return Cp866Of(code_point);
  }
  if (code_point < 0x80) return Cp866Of(code_point);
  for (int i = 0; i < 128; ++i)
    if (k850High[size_t(i)] == code_point) return 128 + i;
  // Below 128 both code pages show the same glyphs.
  const int low = Cp866Of(code_point);
  return low >= 0 && low < 128 ? low : -1;
}

std::string Encode(std::string_view utf8, CodePage cp) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> u = NextCodePoint(utf8, i);
    const int c = u ? CodeOf(*u, cp) : -1;
    out += c < 0 ? '?' : char(c);
  }
  return out;
}

std::string Utf8Of(uint8_t code, CodePage cp) {
  if (cp == CodePage::k866 || code < 128) return Utf8Of(code);
  std::string out;
  AppendUtf8(out, k850High[code - 128u]);
  return out;
}

std::string ToUtf8(std::string_view bytes, CodePage cp) {
  if (cp == CodePage::k866) return ToUtf8(bytes);
  std::string out;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    out += c == '\r' || c == '\n' ? std::string(1, ch) : Utf8Of(c, cp);
  }
  return out;
}

}  // namespace pc
