// Translation, the alpha character and the filling of placeholders.
#include "textui/words.h"

#include <algorithm>

#include "lang/catalog.h"
#include "pc/code_page.h"
#include "textui/alpha_glyph.h"

namespace divebomb {

namespace {
constexpr std::string_view kAlpha = "α";
}

// The text is cut at each alpha so that the letter bypasses Encode and becomes kAlphaCode
// directly. "α=45" gives an empty piece, character 242, then "=45".
std::string TextScreenBytes(std::string_view utf8) {
  std::string out;
  for (size_t at = 0;;) {
    const size_t a = utf8.find(kAlpha, at);
    // With no alpha left, a is npos and substr stops at the text's end, so the tail is still
    // encoded before the return.
    out += pc::Encode(utf8.substr(at, a - at), pc::ActiveCodePage());
    if (a == std::string_view::npos) return out;
    out += char(kAlphaCode);
    at = a + kAlpha.size();
  }
}

std::string Words(std::string_view source) { return TextScreenBytes(lang::Tr(source)); }

std::string PictureWords(std::string_view source) {
  return pc::Encode(lang::Tr(source), pc::ActiveCodePage());
}

// An empty text gives one empty line, and "a\n" gives "a" and an empty line, because the loop also
// runs with at equal to the size.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace divebomb
