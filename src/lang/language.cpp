// Looking languages up in the table, and the current one.
#include "lang/language.h"

#include "pc/fonts.h"

namespace lang {
namespace {

// Never null: it starts at the table's first row and SetLanguage takes a reference, so Decimal and
// CurrentLanguage use it unchecked.
const Language* g_current = &kLanguages[0];

}  // namespace

std::span<const Language> Languages() { return {kLanguages, kLanguageCount}; }
const Language& Russian() { return kLanguages[0]; }

const Language* FindLanguage(std::string_view code) {
  for (const Language& l : Languages())
    if (l.code == code) return &l;
  return nullptr;
}

const Language* LanguageOfCode(std::string_view code) {
  // Cuts at the first separator, so "de_DE.UTF-8" gives "de"; with none, find_first_of returns
  // npos and the whole code stays.
  std::string base(code.substr(0, code.find_first_of("_-.@")));
  for (char& c : base)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return FindLanguage(base);
}

std::string LanguageList() {
  std::string out;
  for (const Language& l : Languages())
    out += (out.empty() ? "" : ", ") + std::string(l.code) + " (" + std::string(l.name) + ")";
  return out;
}

const Language& NextLanguage(const Language& l) {
  // The index comes from the address, so l must be a row of kLanguages itself, not a copy.
  const size_t i = size_t(&l - kLanguages) + 1;
  return kLanguages[i < kLanguageCount ? i : 0];
}

void SetLanguage(const Language& l) {
  // Only the address is kept, so l must outlive its use here, as the table's rows do.
  g_current = &l;
  pc::SelectCodePage(*l.code_page, pc::FontNamed(l.font));
}

const Language& CurrentLanguage() { return *g_current; }

std::string Decimal(std::string_view with_point) {
  std::string out(with_point);
  for (char& c : out)
    if (c == '.') c = g_current->decimal;
  return out;
}

}  // namespace lang
