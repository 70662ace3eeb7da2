// The code page and font the PC is set up for.
#include "pc/code_page.h"
#include "pc/fonts.h"

namespace pc {
namespace {

const CodePage* g_active = &kCp866;
Font g_font{kFont8x16, kFont8x8};

}  // namespace

void SelectCodePage(const CodePage& cp, const Font& font) {
  g_active = &cp;
  g_font = font;
}
const CodePage& ActiveCodePage() { return *g_active; }
const unsigned char* ActiveFont(int rows) { return rows == 16 ? g_font.rows16 : g_font.rows8; }

}  // namespace pc
