// Text as a JSON string, for the lines that the hosts and the lesson write
// by hand: quotes, backslashes and control characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// Appends text (UTF-8, as it is) as a JSON string with its quotes.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace pc
