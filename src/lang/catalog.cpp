// Lookup of a text in the current language's compiled catalogue.
#include "lang/catalog.h"

#include <algorithm>

#include "lang/language.h"

namespace lang {

const char* Lookup(const Catalog& c, std::string_view id) {
  const CatalogEntry* end = c.entries + c.count;
  // The binary search relies on the entries being sorted by id byte by byte; in another order it
  // would miss texts that are there.
  const CatalogEntry* e = std::lower_bound(
      c.entries, end, id, [](const CatalogEntry& a, std::string_view b) { return a.id < b; });
  // The search stops at the first id not below the one asked for, which may be a greater one or
  // the end.
  return e != end && e->id == id ? e->str : nullptr;
}

std::string_view Tr(std::string_view id) {
  // The catalogue of the last language asked for, found once.
  static const Language* language = nullptr;
  static const Catalog* catalog = nullptr;
  if (language != &CurrentLanguage()) {
    language = &CurrentLanguage();
    catalog = CatalogOf(language->code);
  }
  const char* s = catalog ? Lookup(*catalog, id) : nullptr;
  // The view may point at the caller's own id, whose storage must then outlive the result.
  return s ? std::string_view(s) : id;
}

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out;
  auto next = values.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%s" with no value left is copied as it stands: "%s/%s" with the single value "3" gives
    // "3/%s".
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace lang
