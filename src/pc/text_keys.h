// Typed text as keys of the emulated keyboard: UTF-8 from the window system
// turned into the characters of the active code page, as a DOS keyboard
// driver set up for the country gives them.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The active code page's characters of the printable characters in utf8, in order.
// Characters that the code page lacks, control codes and malformed bytes are
// dropped: a key that DOS could not type gives nothing.
std::string KeysOfText(std::string_view utf8);

}  // namespace pc
