// The PC's code pages: 866 (Cyrillic) and 850 (Western European), the fonts the
// adapter loads for each, and conversion of texts to and from their bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

enum class CodePage { k866, k850 };

// The code page the PC is set up for, as DOS's country setting picks it: the
// adapter loads its fonts at every mode set. 866 until chosen otherwise.
void SelectCodePage(CodePage cp);
CodePage ActiveCodePage();

// The adapter's fonts of a code page: 256 glyphs of 16 and of 8 rows.
const unsigned char* Font8x16(CodePage cp);
const unsigned char* Font8x8(CodePage cp);

// The byte of a Unicode code point in a code page (control codes are their
// screen glyphs, as in Cp866Of), or -1.
int CodeOf(uint32_t code_point, CodePage cp);
// UTF-8 text in a code page; a character it lacks (or a bad sequence) becomes '?'.
std::string Encode(std::string_view utf8, CodePage cp);
// One byte, or a text, of a code page as UTF-8.
std::string Utf8Of(uint8_t code, CodePage cp);
std::string ToUtf8(std::string_view bytes, CodePage cp);

}  // namespace pc
