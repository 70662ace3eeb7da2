// The gettext rules for the language of messages, read from the environment.
#include "lang/desktop_language.h"

#include <string_view>

namespace lang {
namespace {

// The language part of a locale name: "pt_BR.UTF-8@euro" gives "pt".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

const Language* Have(std::string_view locale) {
  return locale.empty() ? nullptr : FindLanguage(LanguagePart(locale));
}

}  // namespace

const Language& DesktopLanguage(const GetEnv& getenv) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = getenv(name);
    if (v && *v) {
      locale = v;
      break;
    }
  }
  const std::string_view base = LanguagePart(locale);
  if (base.empty() || base == "C" || base == "POSIX") return Russian();
  if (const char* list = getenv("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      if (const Language* l = Have(rest.substr(0, colon))) return *l;
      rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    }
  }
  const Language* l = Have(locale);
  return l ? *l : Russian();
}

}  // namespace lang
