// The message that refuses a language code the lesson lacks.
#include "lang/language_option.h"

#include "lang/language.h"

namespace lang {

std::string UnknownLanguage(const std::string& code) {
  return "unknown language '" + code + "'; the languages are " + LanguageList();
}

}  // namespace lang
