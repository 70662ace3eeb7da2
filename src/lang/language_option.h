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

// Takes "--lang CODE" out of args, wherever it stands before a "--".
LanguageChoice TakeLanguageOption(std::vector<std::string>& args);

}  // namespace lang
