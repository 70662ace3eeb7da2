// The teacher's tool's texts in each of the lesson's languages, taken from the
// lesson's catalogues: the key's columns, the worksheet's cards, the summary's.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/catalog.h"

namespace divebomb {

// The language of the tool's texts: one of the lesson's, named by its code
// (the lesson's ?lang= value). Ru and En are named here; ParseLang gives any.
struct Lang {
  std::string_view code;
  static const Lang Ru, En;
  bool operator==(const Lang&) const = default;
};
inline constexpr Lang Lang::Ru{"ru"};
inline constexpr Lang Lang::En{"en"};

struct ClassTexts {
  // The key's Markdown columns (and the worksheet's key pages).
  std::string_view number_column;
  std::string_view h_column, v_column, s_column;
  std::string_view admissible_column, hit_column, start_column;
  // A card: its title before the number, the statement, the question, the
  // prompt's range (%d, %d), the given numbers (%d), the fields for the pupil.
  std::string_view variant;
  std::string_view statement;
  std::string_view question;
  std::string_view admitted;
  std::string_view given_height, given_speed, given_gravity;
  std::string_view name_field;
  std::string_view answer_field;
  // The worksheet's own headings.
  std::string_view sheet_title;
  std::string_view key_title;
  std::string_view key_note;
  // The summary's columns, its totals (%s: the attempts and the hits as
  // counted below, the variants with a hit and all variants) and the count of
  // malformed lines (%d).
  std::string_view pupil_column, attempts_column, hits_column, first_hit_column;
  std::string_view closest_column, off_column;
  std::string_view summary_totals;
  std::string_view summary_bad_lines;
};

// The counted texts of the summary's totals (%d), each in its plural form.
struct ClassCounts {
  lang::Counted attempts, hits;
};
const ClassCounts& SourceCounts();
// A counted text for n in a language, its %d filled.
std::string CountIn(Lang lang, lang::Counted text, int n);

// Every text of ClassTexts, for going through them all.
std::span<const std::string_view ClassTexts::* const> ClassTextFields();

// The Russian sources (the catalogues' keys).
const ClassTexts& SourceTexts();
// The texts in a language, from its catalogue.
const ClassTexts& TextsFor(Lang lang);

// Any language the lesson has; nothing for any other code.
std::optional<Lang> ParseLang(const std::string& code);

// v with one decimal in the language's way: a point in English, a comma in
// the others (as the lesson writes them).
std::string OneDecimal(double v, Lang lang);

// A text of the catalogue filled with snprintf's %d conversions of the numbers
// in order (msgfmt --check holds each translation to its source's conversions).
std::string FormatNumbers(std::string_view format, int a, int b = 0, int c = 0, int d = 0);

}  // namespace divebomb
