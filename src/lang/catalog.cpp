// Lookup of a text in the current language's compiled catalogue.
#include "lang/catalog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lang/language.h"

namespace lang {

namespace {

const Catalog* CurrentCatalog() {
  // The catalogue of the last language asked for, found once.
  static const Language* language = nullptr;
  static const Catalog* catalog = nullptr;
  // The language's address is compared, not the catalogue, so a language whose catalogue is null
  // is also looked up only once in a row. CurrentLanguage must keep giving the same object for
  // this to work.
  if (language != &CurrentLanguage()) {
    language = &CurrentLanguage();
    catalog = CatalogOf(language->code);
  }
  return catalog;
}

std::string_view InCatalog(const Catalog* c, std::string_view context, std::string_view text) {
  // The key serves only the search: the result points into the catalogue or, without a
  // translation, at the caller's text, which must then outlive the view.
  const std::string key = std::string(context) + '\x04' + std::string(text);
  const char* s = c ? Lookup(*c, key) : nullptr;
  return s ? std::string_view(s) : text;
}

std::string_view CountedIn(const Catalog* c, std::string_view one, std::string_view other,
                           unsigned long n) {
  const CatalogEntry* e = c ? Find(*c, one) : nullptr;
  // An entry with no forms is not a counted one and must not reach PluralForm, so the source's own
  // forms serve.
  if (e && e->forms > 0) return PluralForm(*c, *e, n);
  return n == 1 ? one : other;
}

}  // namespace

const CatalogEntry* Find(const Catalog& c, std::string_view id) {
  const CatalogEntry* end = c.entries + c.count;
  // A binary search, so the entries must be in byte order. For a missing text it stops at a
  // neighbour or at the end, hence the equality test below.
  const CatalogEntry* e = std::lower_bound(
      c.entries, end, id, [](const CatalogEntry& a, std::string_view b) { return a.id < b; });
  return e != end && e->id == id ? e : nullptr;
}

const char* Lookup(const Catalog& c, std::string_view id) {
  const CatalogEntry* e = Find(c, id);
  return e ? e->str : nullptr;
}

std::string_view Tr(std::string_view id) {
  const Catalog* catalog = CurrentCatalog();
  const char* s = catalog ? Lookup(*catalog, id) : nullptr;
  return s ? std::string_view(s) : id;
}

std::string_view TrIn(std::string_view code, std::string_view id) {
  const Catalog* catalog = CatalogOf(code);
  const char* s = catalog ? Lookup(*catalog, id) : nullptr;
  return s ? std::string_view(s) : id;
}


std::string_view PTr(std::string_view context, std::string_view text) {
  return InCatalog(CurrentCatalog(), context, text);
}

std::string_view PTrIn(std::string_view code, std::string_view context, std::string_view text) {
  return InCatalog(CatalogOf(code), context, text);
}

std::string_view NTr(std::string_view one, std::string_view other, unsigned long n) {
  return CountedIn(CurrentCatalog(), one, other, n);
}

std::string_view NTrIn(std::string_view code, std::string_view one, std::string_view other,
                       unsigned long n) {
  return CountedIn(CatalogOf(code), one, other, n);
}

std::string_view PluralForm(const Catalog& c, const CatalogEntry& e, unsigned long n) {
  // msgfmt --check holds every entry to the rule's number of forms; an index
  // past them (a rule that disagrees with its nplurals) takes the last.
  const int index = std::clamp(c.plural ? c.plural(n) : int(n != 1), 0, e.forms - 1);
  // The forms lie end to end, each closed by a NUL: in "a", "bc", "d", index 2 skips 2 bytes, then
  // 3, and lands on "d". The clamp keeps the walk inside the entry only if forms is at least 1,
  // which CountedIn checks.
  const char* form = e.str;
  for (int k = 0; k < index; ++k) form += std::strlen(form) + 1;
  return form;
}

std::string_view CurrentTranslator() {
  const Catalog* c = CurrentCatalog();
  return c && c->translator ? c->translator : "";
}

std::string TranslationCredits() {
  std::string out = "Translations:\n";
  // A language without a catalogue, or with an empty translator, gets no line.
  for (const Language& l : Languages())
    if (const Catalog* c = CatalogOf(l.code); c && c->translator && *c->translator)
      out += "  " + std::string(l.name) + " (" + std::string(l.code) + "): " + c->translator + "\n";
  return out;
}

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out;
  auto next = values.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%s" met after the values run out stays as it is: "%s of %s" with only "3" gives "3 of
    // %s". Inserted text is not scanned again, and spare values are ignored.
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
