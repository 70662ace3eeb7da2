// Typed text decoded as UTF-8, each code point through the active code page.
#include "pc/text_keys.h"

#include <optional>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace pc {

std::string KeysOfText(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> cp = NextCodePoint(utf8, i);
    if (!cp) continue;  // a bad sequence types nothing
    const int c = CodeOf(*cp, ActiveCodePage());
    if (c < 32 || c == 127) continue;  // unknown, or a control code
    out += char(c);
  }
  return out;
}

}  // namespace pc
