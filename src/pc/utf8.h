// UTF-8 decoding and encoding: the one decoder for every text that comes in as
// UTF-8 (the program's strings, typed text, browser key names, key scripts).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The code point that starts at s[i], with i moved past it; i must lie inside s.
// Only well-formed UTF-8 gives one: an overlong form, a surrogate (U+D800 to
// U+DFFF), a value past U+10FFFF, a stray continuation byte, a byte that never
// occurs (C0, C1, F5 to FF) and a sequence cut short give nothing. Then i has
// moved past the longest start of the bad sequence that could still have become
// well-formed (at least its first byte), so a byte that may begin a character
// is read again as one: each such piece counts as one bad character.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace pc
