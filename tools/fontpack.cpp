// Writes the font of a language for the index page's language pack; nothing
// when it is the default font (Russian's), which the program carries.
//   fontpack OUT CODE
// The pack carries only the glyphs that differ from the default font's: for the
// 8x16 font, then the 8x8, a map of 256 bits (bit c%8 of byte c/8 set: glyph c
// follows) and the glyphs so marked, in order (pc::LoadLanguagePack rebuilds
// the whole fonts from the default ones).
#include <cstdio>
#include <cstring>
#include <fstream>

#include "lang/language.h"
#include "pc/fonts.h"

namespace {

void WriteChanges(std::ofstream& o, const unsigned char* font, const unsigned char* base, int rows) {
  unsigned char map[32] = {};
  for (int c = 0; c < 256; ++c)
    if (std::memcmp(font + c * rows, base + c * rows, size_t(rows)) != 0) map[c / 8] |= uint8_t(1 << (c % 8));
  o.write(reinterpret_cast<const char*>(map), sizeof map);
  for (int c = 0; c < 256; ++c)
    if (map[c / 8] & (1 << (c % 8))) o.write(reinterpret_cast<const char*>(font + c * rows), rows);
}

}  // namespace

int main(int argc, char** argv) {
  const lang::Language* l = argc == 3 ? lang::FindLanguage(argv[2]) : nullptr;
  if (!l) {
    std::fprintf(stderr, "usage: fontpack OUT CODE (a language of the lesson)\n");
    return 2;
  }
  std::ofstream o(argv[1], std::ios::binary);
  if (l->font != lang::Russian().font) {
    const pc::Font font = pc::FontNamed(l->font);
    WriteChanges(o, font.rows16, pc::kFont8x16, 16);
    WriteChanges(o, font.rows8, pc::kFont8x8, 8);
  }
  return o ? 0 : 1;
}
