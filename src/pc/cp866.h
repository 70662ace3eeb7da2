// Code page 866: the program's texts are written in UTF-8 in the source and kept
// as code page 866 bytes at run time; screens are read back as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Characters with no code page 866 form, and each bad UTF-8 sequence (as
// pc::NextCodePoint splits them), become '?'.
std::string Cp866(std::string_view utf8);
// One code page 866 byte as UTF-8, control codes as their screen glyphs
// (16 gives the right-pointing triangle, 24 and 25 the arrows).
std::string Utf8Of(uint8_t cp866);
std::string ToUtf8(std::string_view cp866);
// The code page 866 byte of a Unicode code point, or -1.
int Cp866Of(uint32_t code_point);

}  // namespace pc
