// Key scripts of the headless runner: keys, typed text, pauses, screenshots (of
// the screen, or of what the window shows) and the window's close, as tokens
// separated by blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct Token {
  // Shot: the screen now (shot:NAME); Shown: what the window shows now, the
  // last frame it presented (shown:NAME).
  enum class Kind { Key, Wait, Shot, Shown, Close, Host } kind = Kind::Key;
  uint8_t ch = 0, scan = 0;  // Key
  uint32_t ms = 0;           // Wait
  std::string name;          // Shot, Shown; Host: the window key's name (kHostTokens)
};

// The window's own keys as tokens host:NAME.
inline constexpr const char* kHostTokens[] = {"lab", "slower", "faster", "pause", "step"};

// Parses the --keys script; nullopt with a message in *error when malformed.
std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error);

// Checks the script as ParseKeys does, keeping no tokens.
bool CheckKeys(std::string_view script, std::string* error);

// A word of the script for a message: whole when short, else its start and
// its length, so a megabyte token is not echoed whole.
std::string Quoted(std::string_view word);

// The tokens one at a time: from a list, or read from the script's text as
// they are reached, so a long key file costs its own size and no more.
class KeyScript {
 public:
  KeyScript() = default;
  explicit KeyScript(std::vector<Token> tokens);
  // The text, checked first; nullopt with a message when malformed.
  static std::optional<KeyScript> FromText(std::string text, std::string* error);

  // The next token, or null when they are used up.
  const Token* Peek();
  void Pop() { ++next_; }
  bool done() { return Peek() == nullptr; }
  // Whether a shown:NAME token may come (the host then keeps the frames it
  // would present).
  bool may_show() const { return may_show_; }

 private:
  std::vector<Token> tokens_;  // the list, or the tokens of the current word
  size_t next_ = 0;
  std::string text_;
  size_t pos_ = 0;
  bool may_show_ = false;
};

// True for a number of at most 12 decimal digits no greater than max.
bool ParseUint(std::string_view s, uint64_t max, uint64_t* out);

}  // namespace pc
