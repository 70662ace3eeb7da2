// The catalogues compiled into the program (the index web page has its own
// CatalogOf, which gives the one of the language pack it loaded).
#include "lang/catalog.h"

namespace lang {

const Catalog* CatalogOf(std::string_view code) {
  for (size_t i = 0; i < kCatalogCount; ++i)
    if (kCatalogs[i].code == code) return &kCatalogs[i];
  return nullptr;
}

}  // namespace lang
