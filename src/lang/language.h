// The languages the lesson speaks: their codes, code pages and number format,
// and the one the program runs in.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pc/code_page.h"

namespace lang {

struct Language {
  std::string_view code;  // ISO 639-1: "ru"
  std::string_view name;  // in the language itself
  pc::CodePage code_page;
  char decimal;  // the decimal separator
};

// Russian first: the source language and the default.
std::span<const Language> Languages();
const Language& Russian();
// The language of a code such as "de", or null.
const Language* FindLanguage(std::string_view code);
// "ru, en, uk, de, fr, es": for the message that refuses an unknown code.
std::string LanguageCodes();

// The language of the run; it also selects the PC's code page.
void SetLanguage(const Language& l);
const Language& CurrentLanguage();

// Writes a number given with a decimal point in the language's way.
std::string Decimal(std::string_view with_point);

}  // namespace lang
