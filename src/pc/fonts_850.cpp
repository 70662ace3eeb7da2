// Code page 850's fonts from the built-in tables (the index web page has its
// own Font850, which gives those of the language pack it loaded).
#include "pc/fonts.h"

namespace pc {
const unsigned char* Font850(int rows) { return rows == 16 ? kFont850x16 : kFont850x8; }
}  // namespace pc
