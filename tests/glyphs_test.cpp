// Every character of every catalogue, drawn in its language's code page and
// font, shows that character: each glyph is compared with the glyph that the
// console font the language's glyphs come from has for the character itself
// (by its Unicode table, not by a code), in text mode and in graphics text.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lang/language.h"
#include "pc/code_page.h"
#include "pc/utf8.h"
#include "test_support.h"
#include "textui/alpha_glyph.h"
#include "tools/psf_font.h"

namespace {

using testing_support::TestPc;

// The glyph sources of each font and height, as the build made them (fonts.txt).
struct Manifest {
  std::string dir;
  std::map<std::pair<std::string, unsigned>, std::vector<fonts::GlyphSource>> sources;
};

const Manifest& Sources() {
  static const Manifest m = [] {
    Manifest out;
    std::ifstream in(DIVEBOMB_FONT_MANIFEST);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string name;
      words >> name;
      if (name == "dir") {
        words >> out.dir;
        continue;
      }
      std::string cp, source_name;
      unsigned rows = 0;
      words >> cp >> rows;
      auto& list = out.sources[{name, rows}];
      while (words >> source_name) {
        fonts::GlyphSource s;
        std::string error;
        EXPECT_TRUE(fonts::OpenSource(source_name, out.dir, s, error)) << error;
        list.push_back(std::move(s));
      }
    }
    return out;
  }();
  return m;
}

// The source's glyph of a character, or null when no source has it.
const unsigned char* Expected(const std::string& font, unsigned rows, char32_t u, int code) {
  const auto it = Sources().sources.find({font, rows});
  if (it == Sources().sources.end()) return nullptr;
  for (const auto& s : it->second)
    if (const unsigned char* g = fonts::GlyphOf(s, u, code)) return g;
  return nullptr;
}

// The characters of the texts that the PC shows in a language: the
// translations in po/CODE.po (for Russian, the source texts of the template)
// of the entries that the lesson's and the hosts' C++ use; the teacher's
// tool prints its texts in UTF-8 and the pages' scripts write theirs in HTML.
std::set<char32_t> CharactersOf(const lang::Language& l) {
  std::set<char32_t> out;
  const bool russian = &l == &lang::Russian();
  std::ifstream po(std::string(DIVEBOMB_SOURCE_DIR) + "/po/" + (russian ? "divebomb.pot" : std::string(l.code) + ".po"));
  EXPECT_TRUE(po) << l.code;
  bool shown = false;
  std::string line, field;
  const auto add = [&](const std::string& quoted) {
    const size_t a = quoted.find('"'), b = quoted.rfind('"');
    if (!shown || a == std::string::npos || b <= a) return;
    const std::string s = quoted.substr(a + 1, b - a - 1);
    for (size_t i = 0; i < s.size();)
      if (const auto u = pc::NextCodePoint(s, i); u && *u >= 0x20 && *u != '\\') out.insert(*u);
  };
  while (std::getline(po, line)) {
    if (line.rfind("#:", 0) == 0) {
      std::istringstream refs(line.substr(2));
      for (std::string ref; refs >> ref;)
        shown = shown || (ref.rfind("src/", 0) == 0 && ref.rfind("src/classkit/", 0) != 0 &&
                          ref.find(".js:") == std::string::npos);
    } else if (line.empty()) {
      shown = false;
    } else if (line.rfind("msgid", 0) == 0 || line.rfind("msgstr", 0) == 0 || line.rfind("msgctxt", 0) == 0) {
      field = line.substr(0, line.find(' '));
      if (field.rfind(russian ? "msgid" : "msgstr", 0) == 0) add(line);
    } else if (line[0] == '"' && field.rfind(russian ? "msgid" : "msgstr", 0) == 0) {
      add(line);
    }
  }
  return out;
}

std::string Name(char32_t u) {
  std::string s;
  pc::AppendUtf8(s, u);
  char hex[16];
  std::snprintf(hex, sizeof hex, " (U+%04X)", unsigned(u));
  return s + hex;
}

class Glyphs : public testing::TestWithParam<const lang::Language*> {
 protected:
  void TearDown() override { lang::SetLanguage(lang::Russian()); }
};

TEST_P(Glyphs, EveryCharacterOfTheCatalogueShowsItself) {
  const lang::Language& l = *GetParam();
  lang::SetLanguage(l);
  TestPc pc;  // its mode set loads the language's font, as the lesson's does
  divebomb::LoadAlphaGlyph();
  const unsigned char* text_font = pc.m.text.font.data();
  const unsigned char* graphics_font = pc::ActiveFont(8);
  const std::set<char32_t> characters = CharactersOf(l);
  ASSERT_FALSE(characters.empty()) << l.code << ": no text of the catalogue was read";
  for (char32_t u : characters) {
    const int code = pc::CodeOf(u, pc::ActiveCodePage());
    if (code < 0) continue;  // no code: the test of the rooms refuses it on the screens
    if (u == U'α') continue;  // the lesson writes it as its own glyph at 242 (textui/words.cpp)
    // The lesson draws α at 242 on its screens of the problem: a letter of the
    // language there would be drawn as α.
    EXPECT_NE(code, divebomb::kAlphaCode) << l.code << ": " << Name(u) << " is at 242, where the lesson shows α";
    for (unsigned rows : {16u, 8u}) {
      const unsigned char* want = Expected(std::string(l.font), rows, u, code);
      ASSERT_NE(want, nullptr) << l.code << ": the glyph sources of " << l.font << " have no glyph of " << Name(u)
                               << " (" << rows << " rows), so code " << code << " shows another character";
      const unsigned char* drawn = (rows == 16 ? text_font : graphics_font) + code * int(rows);
      EXPECT_TRUE(std::equal(drawn, drawn + rows, want))
          << l.code << ": " << Name(u) << " at code " << code << " is drawn with another glyph (" << rows << " rows)";
    }
  }
}

// Latin m and Cyrillic м are told apart in graphics text, where a font of 8
// rows draws them nearly alike; and text written with Latin letters shows
// Latin glyphs in every language.
TEST_P(Glyphs, LatinMIsNotCyrillicEm) {
  const lang::Language& l = *GetParam();
  lang::SetLanguage(l);
  const int em = pc::CodeOf(U'м', pc::ActiveCodePage());
  if (em < 0) GTEST_SKIP() << l.code << " has no Cyrillic letters";
  for (unsigned rows : {16u, 8u}) {
    const unsigned char* font = pc::ActiveFont(int(rows));
    int differ = 0;
    for (unsigned r = 0; r < rows; ++r) differ += __builtin_popcount(font['m' * rows + r] ^ font[em * int(rows) + r]);
    EXPECT_GE(differ, 4) << l.code << ": m and м differ in " << differ << " pixels (" << rows << " rows)";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Glyphs, testing::ValuesIn([] {
                           std::vector<const lang::Language*> all;
                           for (const lang::Language& l : lang::Languages()) all.push_back(&l);
                           return all;
                         }()),
                         [](const auto& info) { return std::string(info.param->code); });

}  // namespace
