// A message on standard error, written straight to the descriptor: the web
// page then carries no stdio stream code (its FILE machinery) for it.
#pragma once

#include <string_view>

namespace pc {

// Writes `text` (a whole line, its newline included) on standard error, as an
// unbuffered stderr stream would; a failed write is given up.
void ErrorLine(std::string_view text);

}  // namespace pc
