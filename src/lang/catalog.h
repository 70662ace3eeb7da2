// The translated texts of the current language, compiled in from po/*.po.
// Tr("source text") gives its translation (UTF-8), or the Russian source
// itself; N_ marks a text for extraction where it is translated later.
// PTr adds a context (gettext's msgctxt) where one Russian word has two jobs;
// NTr picks a count's plural form by the catalogue's Plural-Forms rule.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#define N_(text) text
// A text with its context, translated later with PTr.
#define PN_(context, text) ::lang::InContext{context, text}
// A counted text, translated later with NTr: the Russian sources phrase it
// so that one form serves every count ("попыток: %d"), so both are the same.
#define NN_(one, other) ::lang::Counted{one, other}

namespace lang {

struct CatalogEntry {
  // The Russian source text; "context\x04text" for a text with a context.
  const char* id;
  // Its translation; for a counted text, its plural forms in the order of
  // the Plural-Forms rule, each ended by a NUL.
  const char* str;
  int forms = 0;  // the number of those forms; 0 for a text that is not counted
};

// The Plural-Forms rule of a catalogue: the index of a count's form.
using PluralRule = int (*)(unsigned long n);

struct Catalog {
  const char* code;
  const CatalogEntry* entries;  // sorted by id, byte by byte
  size_t count;
  PluralRule plural = nullptr;  // null: the Germanic rule, n != 1
  const char* translator = "";  // the header's Last-Translator
};

struct InContext {
  std::string_view context, text;
};
struct Counted {
  std::string_view one, other;
};

// The compiled catalogues (generated from the .po files at build time).
extern const Catalog kCatalogs[];
extern const size_t kCatalogCount;

// The catalogue of a language, or null (Russian has none).
const Catalog* CatalogOf(std::string_view code);
// The entry of a text in a catalogue, or null.
const CatalogEntry* Find(const Catalog& c, std::string_view id);
// The translation of a text in a catalogue, or null.
const char* Lookup(const Catalog& c, std::string_view id);
// The text in the current language.
std::string_view Tr(std::string_view id);
// The text in the language of a code ("de"), whatever the current one is; the
// Russian source for Russian and for a code without a catalogue.
std::string_view TrIn(std::string_view code, std::string_view id);
// The text in its context, in the current language or in that of a code.
std::string_view PTr(std::string_view context, std::string_view text);
std::string_view PTrIn(std::string_view code, std::string_view context, std::string_view text);
inline std::string_view PTr(InContext t) { return PTr(t.context, t.text); }
// The form of a counted text for n, in the current language or that of a
// code; the source's own forms (one for n == 1) without a translation.
std::string_view NTr(std::string_view one, std::string_view other, unsigned long n);
std::string_view NTrIn(std::string_view code, std::string_view one, std::string_view other,
                       unsigned long n);
inline std::string_view NTrIn(std::string_view code, Counted t, unsigned long n) {
  return NTrIn(code, t.one, t.other, n);
}
// The plural form for n of a counted text's entry in a catalogue.
std::string_view PluralForm(const Catalog& c, const CatalogEntry& e, unsigned long n);
// The translator the current language's catalogue names; "" for Russian.
std::string_view CurrentTranslator();
// One line a translated language, "  Deutsch (de): NAME\n", after a heading.
std::string TranslationCredits();
// The text with each "%s" replaced by the next value, in order.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace lang
