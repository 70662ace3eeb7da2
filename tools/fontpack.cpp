// Writes the fonts of a language's code page, 8x16 then 8x8, for the index
// page's language pack; nothing for code page 866, which the program carries.
//   fontpack OUT CODE
#include <cstdio>
#include <fstream>

#include "lang/language.h"

int main(int argc, char** argv) {
  const lang::Language* l = argc == 3 ? lang::FindLanguage(argv[2]) : nullptr;
  if (!l) {
    std::fprintf(stderr, "usage: fontpack OUT CODE (a language of the lesson)\n");
    return 2;
  }
  std::ofstream o(argv[1], std::ios::binary);
  if (l->code_page != pc::CodePage::k866) {
    o.write(reinterpret_cast<const char*>(pc::Font8x16(l->code_page)), 256 * 16);
    o.write(reinterpret_cast<const char*>(pc::Font8x8(l->code_page)), 256 * 8);
  }
  return o ? 0 : 1;
}
