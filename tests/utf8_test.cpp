// The UTF-8 decoder: well-formed sequences at the edges of each length, each
// kind of bad sequence with the bytes it takes, and each reader's answer to one.
#include "pc/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/cp866.h"
#include "pc/text_keys.h"
#include "pictures/sheet_pen.h"

namespace {

constexpr long kBad = -1;

// The decoder's results over the whole text, kBad for each bad piece.
std::vector<long> Decoded(std::string_view s) {
  std::vector<long> out;
  for (size_t i = 0; i < s.size();) {
    const size_t before = i;
    const auto cp = pc::NextCodePoint(s, i);
    EXPECT_GT(i, before) << "no progress";
    out.push_back(cp ? long(*cp) : kBad);
  }
  return out;
}

TEST(Utf8, DecodesWellFormedAndSplitsBadSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<long> want;
  };
  const Case cases[] = {
      {"ASCII", "a\x7F", {'a', 0x7F}},
      {"NUL", std::string(1, '\0'), {0}},
      {"two bytes", "\xD0\x96", {0x416}},
      {"three bytes", "\xE2\x82\xAC", {0x20AC}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"edges", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", {0x80, 0x7FF, 0x800, 0xFFFF}},
      {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
      {"last code points", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
      // Overlong forms: C0 and C1 never start a character; E0 and F0 refuse
      // the continuation that would make one.
      {"overlong two", "\xC0\xAF", {kBad, kBad}},
      {"overlong NUL", "\xC0\x80", {kBad, kBad}},
      {"overlong three", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"overlong four", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
      {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"F5 lead", "\xF5\x80", {kBad, kBad}},
      {"FE and FF", "\xFE\xFF", {kBad, kBad}},
      {"stray continuation", "a\x80" "b", {'a', kBad, 'b'}},
      // A cut sequence is one bad piece however far it got; the byte that cut
      // it is read afresh.
      {"cut at the end", "\xD0", {kBad}},
      {"cut three", "\xE2\x82", {kBad}},
      {"cut four", "\xF0\x9F\x98", {kBad}},
      {"cut by ASCII", "\xE2\x82" "A", {kBad, 'A'}},
      {"cut by a lead", "\xD0\xD0\x96", {kBad, 0x416}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decoded(c.bytes), c.want) << c.what;
}

TEST(Utf8, EncodesEachLength) {
  for (const char32_t cp : {U'a', U'Ж', U'€', U'\U0001F600', U'\U0010FFFF'}) {
    std::string s;
    pc::AppendUtf8(s, cp);
    EXPECT_EQ(Decoded(s), std::vector<long>{long(cp)}) << long(cp);
  }
}

// The program's texts and the key scripts' text show a bad piece as '?', typed
// text drops it, the explanation sheet gives it one character cell as a '?'.
TEST(Utf8, EachReaderOfABadSequence) {
  const std::string bad = "a\xE2\x82" "b\xC0\xAF";
  EXPECT_EQ(pc::Cp866(bad), "a?b??");
  EXPECT_EQ(pc::KeysOfText(bad), "ab");
  EXPECT_EQ(divebomb::sheet::TextWidth(bad), divebomb::sheet::TextWidth("a?b??"));
}

}  // namespace
