// The key script's parser: named keys from the PC's key table, typed text in
// code page 866, character codes, pauses, shots and close.
#include "hosts/headless/key_script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "pc/code_page.h"
#include "pc/keys.h"

namespace pc {
namespace {

// A shot name becomes file names in the out folder: plain names only.
bool ValidShotName(std::string_view s) {
  if (s.empty() || s.size() > 100 || s == "." || s == "..") return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

}  // namespace

bool ParseUint(std::string_view s, uint64_t max, uint64_t* out) {
  if (s.empty() || s.size() > 12) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + uint64_t(c - '0');
  }
  if (v > max) return false;
  *out = v;
  return true;
}

std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error) {
  std::vector<Token> out;
  std::istringstream in{std::string(script)};
  std::string w;
  auto fail = [&](const std::string& msg) -> std::optional<std::vector<Token>> {
    if (error) *error = msg;
    return std::nullopt;
  };
  while (in >> w) {
    Token t;
    if (const auto key = KeyNamed(w)) {
      t.ch = key->ch;
      t.scan = key->scan;
      out.push_back(t);
      continue;
    }
    const auto colon = w.find(':');
    const std::string head = w.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : w.substr(colon + 1);
    if (w == "close") {
      t.kind = Token::Kind::Close;
      out.push_back(t);
    } else if (head == "type" && colon != std::string::npos) {
      const std::string bytes = Encode(arg, ActiveCodePage());
      const auto marks = [](const std::string& x) { return std::count(x.begin(), x.end(), '?'); };
      if (arg.empty() || marks(bytes) != marks(arg))
        return fail("token '" + w + "': TEXT must be non-empty code page 866 characters");
      for (char c : bytes) {
        Token k;
        k.ch = static_cast<uint8_t>(c);
        out.push_back(k);
      }
    } else if (head == "char" && colon != std::string::npos) {
      uint64_t n = 0;
      if (!ParseUint(arg, 255, &n)) return fail("token '" + w + "': char takes a code from 0 to 255");
      t.ch = uint8_t(n);
      out.push_back(t);
    } else if (head == "wait" && colon != std::string::npos) {
      uint64_t n = 0;
      if (!ParseUint(arg, 86400000, &n)) return fail("token '" + w + "': wait takes milliseconds");
      t.kind = Token::Kind::Wait;
      t.ms = uint32_t(n);
      out.push_back(t);
    } else if (head == "shot" && colon != std::string::npos) {
      if (!ValidShotName(arg))
        return fail("token '" + w + "': a shot name is letters, digits, '_', '-' and '.'");
      t.kind = Token::Kind::Shot;
      t.name = arg;
      out.push_back(t);
    } else {
      return fail("unknown token '" + w + "'");
    }
  }
  return out;
}

}  // namespace pc
