// Code page 866 conversions, the program's own code page: its texts are
// written in UTF-8 in the source and kept as code page 866 bytes at run time.
#include "pc/cp866.h"

#include "pc/code_page.h"

namespace pc {

int Cp866Of(uint32_t cp) { return CodeOf(cp, kCp866); }
std::string Cp866(std::string_view s) { return Encode(s, kCp866); }
std::string Utf8Of(uint8_t c) { return Utf8Of(c, kCp866); }
std::string ToUtf8(std::string_view s) { return ToUtf8(s, kCp866); }

}  // namespace pc
