// The catalogue and the font of the language pack the page loaded. Linked
// into the index page alone: its CatalogOf and FontNamed stand in for the
// built-in ones (src/lang/catalog_builtin.cpp, the generated font_table.cpp),
// so the other languages' tables are not in its program.
#include "hosts/web/language_pack.h"

#include <cstring>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/fonts.h"

namespace pc {
namespace {

constexpr size_t kFontBytes = 256 * 16 + 256 * 8;
constexpr size_t kMapBytes = 256 / 8;

std::string g_code;
std::string g_texts;  // the pack's translations, which the entries point into
std::vector<lang::CatalogEntry> g_entries;
lang::Catalog g_catalog{};
unsigned char g_fonts[kFontBytes];

// The bytes of one font's part of the pack (tools/fontpack.cpp: a map of the
// glyphs that differ from the default font's, then those glyphs), or 0 when the
// part is cut short.
size_t ChangesSize(std::string_view part, int rows) {
  if (part.size() < kMapBytes) return 0;
  size_t glyphs = 0;
  for (size_t k = 0; k < kMapBytes; ++k) glyphs += size_t(__builtin_popcount(uint8_t(part[k])));
  const size_t size = kMapBytes + glyphs * size_t(rows);
  return size <= part.size() ? size : 0;
}

// The default font BASE with the pack's glyphs of PART in place, into TO.
void ApplyChanges(std::string_view part, const unsigned char* base, int rows, unsigned char* to) {
  std::memcpy(to, base, 256 * size_t(rows));
  const char* glyph = part.data() + kMapBytes;
  for (int c = 0; c < 256; ++c)
    if (uint8_t(part[size_t(c / 8)]) & (1 << (c % 8))) {
      std::memcpy(to + c * rows, glyph, size_t(rows));
      glyph += rows;
    }
}

bool Take32(std::string_view& s, uint32_t& v) {
  if (s.size() < 4) return false;
  v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t(uint8_t(s[size_t(k)])) << (8 * k);
  s.remove_prefix(4);
  return true;
}

}  // namespace

bool LoadLanguagePack(std::string_view code, std::string_view pack) {
  uint32_t hash = 0, count = 0, font_bytes = 0;
  if (!Take32(pack, hash) || hash != kPackIdHash || !Take32(pack, count) || count != kPackIdCount)
    return false;
  // The translations: checked first, then kept and pointed at.
  size_t at = 0;
  for (size_t i = 0; i < count && at != std::string_view::npos; ++i) {
    const size_t end = pack.find('\0', at);
    at = end == std::string_view::npos ? end : end + 1;
  }
  if (at == std::string_view::npos) return false;
  std::string_view fonts = pack.substr(at);
  if (!Take32(fonts, font_bytes) || font_bytes != fonts.size()) return false;
  const size_t tall = ChangesSize(fonts, 16);
  const size_t low = tall ? ChangesSize(fonts.substr(tall), 8) : 0;
  if (font_bytes != 0 && (!low || tall + low != font_bytes)) return false;
  g_texts.assign(pack.substr(0, at));
  g_entries.clear();
  at = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t end = g_texts.find('\0', at);
    if (end > at) g_entries.push_back({kPackIds[i], g_texts.c_str() + at});
    at = end + 1;
  }
  if (font_bytes != 0) {
    ApplyChanges(fonts, kFont8x16, 16, g_fonts);
    ApplyChanges(fonts.substr(tall), kFont8x8, 8, g_fonts + 256 * 16);
  }
  g_code = code;
  g_catalog = lang::Catalog{g_code.c_str(), g_entries.data(), g_entries.size()};
  return true;
}

// The pack's font for every name but the default font's (Russian's, whose
// pack has none).
Font FontNamed(std::string_view name) {
  if (name == lang::Russian().font) return {kFont8x16, kFont8x8};
  return {g_fonts, g_fonts + 256 * 16};
}

}  // namespace pc

namespace lang {

const Catalog* CatalogOf(std::string_view code) {
  return !pc::g_entries.empty() && code == pc::g_code ? &pc::g_catalog : nullptr;
}

}  // namespace lang
