// Typed text from the window system as code page 866 keys: Cyrillic from a
// Russian layout, and what a DOS keyboard could not type dropped.
#include "pc/text_keys.h"

#include <gtest/gtest.h>

#include "pc/cp866.h"

namespace {

TEST(TextKeys, TypedTextBecomesCodePage866Keys) {
  struct Case {
    const char* utf8;
    std::string keys;
  };
  const Case cases[] = {
      {"a", "a"},
      {"3295", "3295"},
      {"Жё", "\x86\xF1"},
      {"привет", pc::Cp866("привет")},
      {"ЁЄ", "\xF0\xF2"},
      {"a€b", "ab"},             // no such character in the code page
      {"\t\x7F", ""},            // control codes are keys, not text
      {"☺", ""},                 // a screen glyph of a control code
      {"a\xFF" "b", "ab"},       // malformed bytes
      {"\xD0", ""},              // cut short
      {"\xC0\xAF", ""},          // overlong '/'
      {"\xED\xA0\x80", ""},      // a surrogate
      {"😀x", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::KeysOfText(c.utf8), c.keys) << c.utf8;
}

}  // namespace
