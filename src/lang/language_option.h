// The --lang CODE option of both executables (and ?lang=CODE of the web page).
#pragma once

#include <string>
#include <vector>

#include "lang/language.h"

namespace lang {

struct LanguageChoice {
  const Language* language = nullptr;  // null: the option was not given
  std::string error;                   // one line when the code is unknown
};

// "unknown language 'xx'; the languages are ru (Русский), en (English), …":
// one line.
std::string UnknownLanguage(const std::string& code);

// Takes "--lang CODE" out of args, wherever it stands before a "--"; CODE as
// LanguageOfCode reads it ("de", "DE", "de_DE", "de-DE").
LanguageChoice TakeLanguageOption(std::vector<std::string>& args);

}  // namespace lang
