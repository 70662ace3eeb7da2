// Finding and checking the --lang option.
#include "lang/language_option.h"

namespace lang {

std::string UnknownLanguage(const std::string& code) {
  return "unknown language '" + code + "'; the languages are " + LanguageList();
}

LanguageChoice TakeLanguageOption(std::vector<std::string>& args) {
  LanguageChoice c;
  for (size_t i = 0; i < args.size() && args[i] != "--";) {
    if (args[i] != "--lang") {
      ++i;
      continue;
    }
    const std::string code = i + 1 < args.size() ? args[i + 1] : "";
    c.language = LanguageOfCode(code);
    if (!c.language) {
      c.error = UnknownLanguage(code);
      return c;
    }
    args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
  }
  return c;
}

}  // namespace lang
