// The table of languages and the current one.
#include "lang/language.h"

#include <array>

namespace lang {
namespace {

using enum pc::CodePage;

// Russian must stay at index 0: g_current starts there and Russian() returns that entry.
constexpr std::array<Language, 6> kLanguages = {{
    {"ru", "Русский", k866, ','},
    {"en", "English", k866, '.'},
    {"uk", "Українська", k866, ','},
    {"de", "Deutsch", k850, ','},
    {"fr", "Français", k850, ','},
    {"es", "Español", k850, ','},
}};

const Language* g_current = &kLanguages[0];

}  // namespace

std::span<const Language> Languages() { return kLanguages; }
const Language& Russian() { return kLanguages[0]; }

const Language* FindLanguage(std::string_view code) {
  for (const Language& l : kLanguages)
    if (l.code == code) return &l;
  return nullptr;
}

std::string LanguageCodes() {
  std::string out;
  for (const Language& l : kLanguages) out += (out.empty() ? "" : ", ") + std::string(l.code);
  return out;
}

// Only the address is kept, so the argument must live as long as it is current; entries of
// kLanguages do. The code page changes in the same call, so texts and fonts agree.
void SetLanguage(const Language& l) {
  g_current = &l;
  pc::SelectCodePage(l.code_page);
}

const Language& CurrentLanguage() { return *g_current; }

// Replaces each point, so pass a lone number: "3.14" becomes "3,14" in German and stays as it is
// in English.
std::string Decimal(std::string_view with_point) {
  std::string out(with_point);
  for (char& c : out)
    if (c == '.') c = g_current->decimal;
  return out;
}

}  // namespace lang
