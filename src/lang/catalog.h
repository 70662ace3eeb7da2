// The translated texts of the current language, compiled in from po/*.po.
// Tr("source text") gives its translation (UTF-8), or the Russian source
// itself; N_ marks a text for extraction where it is translated later.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#define N_(text) text

namespace lang {

struct CatalogEntry {
  const char* id;   // the Russian source text
  const char* str;  // its translation
};

struct Catalog {
  const char* code;
  const CatalogEntry* entries;  // sorted by id, byte by byte
  size_t count;
};

// The compiled catalogues (generated from the .po files at build time).
extern const Catalog kCatalogs[];
extern const size_t kCatalogCount;

// The catalogue of a language, or null (Russian has none).
const Catalog* CatalogOf(std::string_view code);
// The translation of a text in a catalogue, or null.
const char* Lookup(const Catalog& c, std::string_view id);
// The text in the current language.
std::string_view Tr(std::string_view id);
// The text with each "%s" replaced by the next value, in order.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace lang
