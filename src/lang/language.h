// The languages the lesson speaks (the table src/lang/languages.tsv, made
// into kLanguages by the build) and the one the program runs in.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "pc/code_page.h"

namespace lang {

struct Language {
  std::string_view code;  // ISO 639-1: "ru"
  std::string_view name;  // in the language itself: "Русский"
  const pc::CodePage* code_page;
  std::string_view font;  // the font of its glyphs (pc::FontNamed)
  char decimal;           // the decimal separator
};

// The table, Russian first: the source language and the default.
extern const Language kLanguages[];
extern const size_t kLanguageCount;

std::span<const Language> Languages();
const Language& Russian();
// The language of a code such as "de", or null.
const Language* FindLanguage(std::string_view code);
// The language a user's code means: "de", "DE", "de_DE", "de-DE" and
// "de_DE.UTF-8" are German; null for a code of no language the lesson has.
const Language* LanguageOfCode(std::string_view code);
// "ru (Русский), en (English), …": for lists that people read.
std::string LanguageList();
// The language after l in the table, the first after the last.
const Language& NextLanguage(const Language& l);

// The language of the run; it also selects the PC's code page and font.
void SetLanguage(const Language& l);
const Language& CurrentLanguage();

// Writes a number given with a decimal point in the language's way.
std::string Decimal(std::string_view with_point);

}  // namespace lang
