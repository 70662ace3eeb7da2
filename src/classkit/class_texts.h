// The teacher's tool's texts in Russian and English: the key's columns, the
// worksheet's cards and pages, the summary's headings.
#pragma once

#include <optional>
#include <string>

namespace divebomb {

enum class Lang { Ru, En };

struct ClassTexts {
  const char* code;  // "ru", "en": the lesson's ?lang= value
  // The key's Markdown columns.
  const char* key_columns;
  // A card: its title before the number, the statement, the question, the
  // prompt's range, the fields for the pupil.
  const char* variant;
  const char* statement;
  const char* question;
  const char* admitted;
  const char* name_field;
  const char* answer_field;
  const char* scan_hint;
  // The worksheet's own headings.
  const char* sheet_title;
  const char* key_title;
  const char* key_note;
  const char* m;    // metres
  const char* m_s;  // metres a second
  // The summary's columns and totals.
  const char* summary_columns;
  const char* summary_totals;
  const char* summary_bad_lines;
};

const ClassTexts& TextsFor(Lang lang);
// "ru" or "en"; nothing for any other code.
std::optional<Lang> ParseLang(const std::string& code);

}  // namespace divebomb
