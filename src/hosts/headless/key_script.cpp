// The key script's parser: named keys from the PC's key table, typed text in
// code page 866, character codes, pauses, shots and close.
#include "hosts/headless/key_script.h"

#include <algorithm>
#include <cctype>

#include "pc/code_page.h"
#include "pc/keys.h"

namespace pc {
namespace {

// A shot name becomes file names in the out folder: plain names only.
bool ValidShotName(std::string_view s) {
  // The two dot names are refused by hand, as the character test below would let them through.
  if (s.empty() || s.size() > 100 || s == "." || s == "..") return false;
  // The cast is needed because isalnum is undefined for negative values, which a plain char above
  // 127 can have.
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

}  // namespace

bool ParseUint(std::string_view s, uint64_t max, uint64_t* out) {
  // Twelve digits at most give 999999999999, far inside 64 bits, so the sum below cannot overflow.
  // Leading zeros count towards the twelve.
  if (s.empty() || s.size() > 12) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + uint64_t(c - '0');
  }
  // With max 255, "256" grows as 2, 25, 256 and is refused here; *out is written only on success.
  if (v > max) return false;
  *out = v;
  return true;
}

namespace {

// Appends the tokens of one word of the script; false with a message.
bool ParseWord(std::string_view w, std::vector<Token>* out, std::string* error) {
  auto fail = [&](const std::string& msg) {
    if (error) *error = msg;
    return false;
  };
  Token t;
  // Key names are tried first, so a word in the key table never reaches the forms below.
  if (const auto key = KeyNamed(w)) {
    t.ch = key->ch;
    t.scan = key->scan;
    out->push_back(t);
    return true;
  }
  // Only the first colon splits the word: "type:a:b" has the head "type" and the argument "a:b".
  const auto colon = w.find(':');
  const std::string_view head = w.substr(0, colon);
  const std::string_view arg = colon == std::string_view::npos ? "" : w.substr(colon + 1);
  // Kept apart from arg, since "wait:" and "wait" both have an empty argument but get different
  // messages.
  const bool has_arg = colon != std::string_view::npos;
  if (w == "close") {
    t.kind = Token::Kind::Close;
  } else if (head == "type" && has_arg) {
    const std::string bytes = Encode(arg, ActiveCodePage());
    // Encoding puts '?' for a character the code page lacks, so more marks after than before
    // reveal a loss. "type:a?" has one on each side and passes.
    const auto marks = [](std::string_view x) { return std::count(x.begin(), x.end(), '?'); };
    if (arg.empty() || marks(bytes) != marks(arg))
      return fail("token " + Quoted(w) + ": TEXT must be non-empty code page 866 characters");
    for (char c : bytes) {
      // One token for each byte, so "type:abc" becomes three keys, each given to the program on
      // its own.
      Token k;
      k.ch = static_cast<uint8_t>(c);
      out->push_back(k);
    }
    return true;
  } else if (head == "char" && has_arg) {
    uint64_t n = 0;
    if (!ParseUint(arg, 255, &n)) return fail("token " + Quoted(w) + ": char takes a code from 0 to 255");
    t.ch = uint8_t(n);
  } else if (head == "wait" && has_arg) {
    uint64_t n = 0;
    // The limit is one day in milliseconds, which also fits the 32 bits of t.ms.
    if (!ParseUint(arg, 86400000, &n)) return fail("token " + Quoted(w) + ": wait takes milliseconds");
    t.kind = Token::Kind::Wait;
    t.ms = uint32_t(n);
  } else if (head == "host" && has_arg) {
    // arg is a string_view, so this compares the characters and not the pointers.
    if (std::find_if(std::begin(kHostTokens), std::end(kHostTokens),
                     [&](const char* n) { return arg == n; }) == std::end(kHostTokens))
      return fail("token " + Quoted(w) + ": host takes lab, slower, faster, pause or step");
    t.kind = Token::Kind::Host;
    t.name = std::string(arg);
  } else if ((head == "shot" || head == "shown") && has_arg) {
    if (!ValidShotName(arg))
      return fail("token " + Quoted(w) + ": a shot name is letters, digits, '_', '-' and '.'");
    t.kind = head == "shot" ? Token::Kind::Shot : Token::Kind::Shown;
    t.name = std::string(arg);
  } else {
    return fail("unknown token " + Quoted(w));
  }
  out->push_back(t);
  return true;
}

// The next word of the script from *pos on (blanks and line ends separate
// them); empty at the end.
std::string_view NextWord(std::string_view script, size_t* pos) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const size_t start = script.find_first_not_of(kBlanks, *pos);
  if (start == std::string_view::npos) {
    *pos = script.size();
    // A real word has at least one character, so callers take an empty one as the end.
    return {};
  }
  // The last word may have no blank after it; find_first_of then gives npos, which min cuts to the
  // script's size.
  const size_t end = std::min(script.find_first_of(kBlanks, start), script.size());
  *pos = end;
  return script.substr(start, end - start);
}

}  // namespace

std::string Quoted(std::string_view word) {
  constexpr size_t kMax = 40;
  if (word.size() <= kMax) return "'" + std::string(word) + "'";
  // If a two-byte character fills bytes 39 and 40, the cut moves from 40 to 39 and drops it whole.
  size_t cut = kMax;  // not inside a UTF-8 character
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(word.substr(0, cut)) + "...' (" + std::to_string(word.size()) + " bytes)";
}

std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error) {
  std::vector<Token> out;
  size_t pos = 0;
  for (std::string_view w = NextWord(script, &pos); !w.empty(); w = NextWord(script, &pos))
    if (!ParseWord(w, &out, error)) return std::nullopt;
  return out;
}

bool CheckKeys(std::string_view script, std::string* error) {
  std::vector<Token> word;
  size_t pos = 0;
  for (std::string_view w = NextWord(script, &pos); !w.empty(); w = NextWord(script, &pos)) {
    // Cleared for each word, so checking a long script holds the tokens of just one word at a
    // time.
    word.clear();
    if (!ParseWord(w, &word, error)) return false;
  }
  return true;
}

KeyScript::KeyScript(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
  for (const Token& t : tokens_) may_show_ = may_show_ || t.kind == Token::Kind::Shown;
}

std::optional<KeyScript> KeyScript::FromText(std::string text, std::string* error) {
  // The whole text is checked up front, so a mistake near its end is reported before the program
  // starts, and Peek can parse without an error path.
  if (!CheckKeys(text, error)) return std::nullopt;
  KeyScript s;
  // (Inside a type: token too: then frames are kept for nothing.)
  s.may_show_ = text.find("shown:") != std::string::npos;
  // Moved only after the search above, which still needs the text.
  s.text_ = std::move(text);
  return s;
}

const Token* KeyScript::Peek() {
  // Parses the next word only when the tokens of the last are used up. The refill clears tokens_,
  // so a returned pointer does not outlast it and callers copy the token before popping. Trailing
  // blanks yield no word but move pos_ to the end, which stops the loop. A script built from
  // tokens has no text and skips it.
  while (next_ >= tokens_.size() && pos_ < text_.size()) {
    tokens_.clear();
    next_ = 0;
    const std::string_view w = NextWord(text_, &pos_);
    if (!w.empty()) ParseWord(w, &tokens_, nullptr);  // checked already
  }
  return next_ < tokens_.size() ? &tokens_[next_] : nullptr;
}

}  // namespace pc
