// The adapter's fonts, made by the build from console fonts (tools/fontgen.cpp):
// one for each code page and glyph source that a language of the lesson uses.
#pragma once

#include <string_view>

#include "pc/code_page.h"

namespace pc {
// The default font, the lesson's own language's: code page 866's glyphs.
extern const unsigned char kFont8x16[256 * 16];
extern const unsigned char kFont8x8[256 * 8];
// A font by its name in the table of languages ("866-alt"); the default font
// for a name the build made none of (the index web page has its own, which
// gives the fonts of the language pack it loaded).
Font FontNamed(std::string_view name);
}  // namespace pc
