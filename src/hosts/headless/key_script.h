// Key scripts of the headless runner: keys, typed text, pauses, screenshots and
// the window's close, as tokens separated by blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Token {
  enum class Kind { Key, Wait, Shot, Close } kind = Kind::Key;
  uint8_t ch = 0, scan = 0;  // Key
  uint32_t ms = 0;           // Wait
  std::string name;          // Shot
};

// Parses the --keys script; nullopt with a message in *error when malformed.
std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error);

// True for a number of at most 12 decimal digits no greater than max.
bool ParseUint(std::string_view s, uint64_t max, uint64_t* out);

}  // namespace pc
