// Writes the font of a language for the index page's language pack; nothing
// when it is the default font (Russian's), which the program carries.
//   fontpack OUT CODE [CATALOGUE.mo]
// The pack carries only the glyphs that differ from the default font's: for the
// 8x16 font, then the 8x8, a map of 256 bits (bit c%8 of byte c/8 set: glyph c
// follows) and the glyphs so marked, in order (pc::LoadLanguagePack rebuilds
// the whole fonts from the default ones). Given the language's compiled
// catalogue, it leaves out the letters of the code page that no translation
// writes: every text the page's program shows in that language comes from
// the catalogue, so such a letter is never drawn (a code page 850 pack then
// holds German's ä ö ü ß, not Iceland's ð or Denmark's å). Every other glyph
// that differs (box drawing, signs) travels whatever the texts.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "lang/language.h"
#include "pc/fonts.h"
#include "pc/utf8.h"

namespace {

uint32_t Word(const std::string& d, size_t at) {
  uint32_t v = 0;
  for (int k = 0; k < 4 && at + size_t(k) < d.size(); ++k) v |= uint32_t(uint8_t(d[at + size_t(k)])) << (8 * k);
  return v;
}

// The characters of every translation of a .mo file (little-endian, as
// msgfmt writes it here); empty when the file is not one.
std::set<char32_t> CatalogueCharacters(const char* path) {
  std::ifstream f(path, std::ios::binary);
  const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::set<char32_t> out;
  if (d.size() < 28 || Word(d, 0) != 0x950412deu) return out;
  const uint32_t n = Word(d, 8), strs = Word(d, 16);
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t len = Word(d, strs + 8 * i), at = Word(d, strs + 8 * i + 4);
    if (at + uint64_t(len) > d.size()) continue;
    const std::string_view s(d.data() + at, len);
    for (size_t k = 0; k < s.size();)
      if (const auto c = pc::NextCodePoint(s, k)) out.insert(*c);
  }
  return out;
}

// A letter of Latin-1 to Latin Extended-B, Greek or Cyrillic (the letters
// of the code pages' upper halves).
bool IsLetter(char32_t c) {
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F);
}

void WriteChanges(std::ofstream& o, const unsigned char* font, const unsigned char* base, int rows,
                  const pc::CodePage& cp, const std::set<char32_t>& used) {
  unsigned char map[32] = {};
  for (int c = 0; c < 256; ++c) {
    const char32_t u = c < 128 ? char32_t(c) : cp.high[size_t(c - 128)];
    const bool unused = !used.empty() && c >= 128 && IsLetter(u) && !used.count(u);
    if (!unused && std::memcmp(font + c * rows, base + c * rows, size_t(rows)) != 0)
      map[c / 8] |= uint8_t(1 << (c % 8));
  }
  o.write(reinterpret_cast<const char*>(map), sizeof map);
  for (int c = 0; c < 256; ++c)
    if (map[c / 8] & (1 << (c % 8))) o.write(reinterpret_cast<const char*>(font + c * rows), rows);
}

}  // namespace

int main(int argc, char** argv) {
  const lang::Language* l = argc == 3 || argc == 4 ? lang::FindLanguage(argv[2]) : nullptr;
  if (!l) {
    std::fprintf(stderr, "usage: fontpack OUT CODE [CATALOGUE.mo] (a language of the lesson)\n");
    return 2;
  }
  const std::set<char32_t> used = argc == 4 ? CatalogueCharacters(argv[3]) : std::set<char32_t>();
  if (argc == 4 && used.empty()) {
    std::fprintf(stderr, "fontpack: %s is not a readable catalogue\n", argv[3]);
    return 1;
  }
  std::ofstream o(argv[1], std::ios::binary);
  if (l->font != lang::Russian().font) {
    const pc::Font font = pc::FontNamed(l->font);
    WriteChanges(o, font.rows16, pc::kFont8x16, 16, *l->code_page, used);
    WriteChanges(o, font.rows8, pc::kFont8x8, 8, *l->code_page, used);
  }
  return o ? 0 : 1;
}
