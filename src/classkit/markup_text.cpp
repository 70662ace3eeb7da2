// Text put into the teacher's HTML and XML files, as entities where markup
// gives a character a meaning.
#include "classkit/markup_text.h"

namespace divebomb {

std::string MarkupEscaped(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace divebomb
