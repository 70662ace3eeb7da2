// The teacher's tool in every language of the lesson: each text translated,
// the cards' texts within their room, the worksheet well-formed UTF-8 HTML in
// its language, the decimals in the language's way and --lang's refusal.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "classkit/class_args.h"
#include "classkit/class_texts.h"
#include "classkit/key_table.h"
#include "classkit/log_summary.h"
#include "classkit/worksheet.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/utf8.h"
#include "sim/variant.h"

namespace divebomb {
namespace {

// The template's comments of the tool's texts, by their source text.
std::map<std::string, std::string> ToolComments() {
  // Reads the template line by line and maps each msgid of the tool to the translator comments
  // above it. What it knows of the current entry sits in comment and ours until a blank line ends
  // the entry. If the file cannot be opened the map stays empty, and EveryTextIsTranslated then
  // fails for each text.
  std::ifstream f(std::string(DIVEBOMB_SOURCE_DIR) + "/po/divebomb.pot");
  std::map<std::string, std::string> out;
  std::string comment;
  bool ours = false;
  for (std::string line; std::getline(f, line);) {
    // A comment may run over several lines. They are joined with the blank that follows "#.", so a
    // phrase such as "Card room: 24 characters" can still be found in the joined text.
    if (line.rfind("#.", 0) == 0) comment += line.substr(2);
    if (line.rfind("#:", 0) == 0 && line.find("src/classkit/class_texts.cpp") != std::string::npos)
      ours = true;
    // The comment and the reference stand above the msgid in a template, so both are already known
    // here. Only an id written on this one line is read.
    if (line.rfind("msgid \"", 0) == 0 && ours) {
      std::string id;
      // Index 7 is the first character after the opening quote, and i + 1 < size stops before the
      // closing one. The file's \n becomes a real line break, since the id must equal the C++
      // source text byte for byte to serve as the key.
      for (size_t i = 7; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && line[i + 1] == 'n') {
          id += '\n';
          ++i;
        } else if (line[i] == '\\') {
          id += line[++i];
        } else {
          id += line[i];
        }
      }
      out[id] = comment;
    }
    // Without this reset the next entry would inherit this one's comment and its mark as the
    // tool's own.
    if (line.empty()) {
      comment.clear();
      ours = false;
    }
  }
  return out;
}

// The characters of a UTF-8 text, or -1 when it is not well-formed.
int Characters(const std::string& s) {
  int n = 0;
  // NextCodePoint moves i on by the bytes it read, so n counts code points and not bytes: a
  // two-byte Cyrillic letter counts as one.
  for (size_t i = 0; i < s.size(); ++n)
    if (!pc::NextCodePoint(s, i)) return -1;
  return n;
}

// "Card room: N characters" in a comment, or 0.
int CardRoom(const std::string& comment) {
  const size_t at = comment.find("Card room: ");
  // The number starts 11 characters on, after "Card room: ", and stoi stops at the first character
  // that is no digit. A result of 0 means the comment gives no room, and the caller then skips the
  // text.
  return at == std::string::npos ? 0 : std::stoi(comment.substr(at + 11));
}

// A row put together by hand, so no flight is needed. The problem is the variant's real one, while
// the other numbers are fixed: 1234.56 has to appear rounded, as 1234.6 or 1234,6.
AnswerKeyRow SampleRow(int n) {
  AnswerKeyRow r;
  r.n = n;
  r.problem = VariantProblem(n);
  r.exact = 1234.56;
  r.range_min = 2300;
  r.range_max = 6500;
  r.hit_min = 4426;
  r.hit_max = 5225;
  return r;
}

// The parameter points to one entry of lang::Languages(), so each TEST_P below runs once for each
// language of the lesson.
class ToolTexts : public ::testing::TestWithParam<const lang::Language*> {
 protected:
  Lang L() const { return *ParseLang(std::string(GetParam()->code)); }
  // Russian is the language of the source texts. It has no catalog, so the tests treat it as a
  // case of its own.
  bool IsRussian() const { return GetParam()->code == "ru"; }
};

TEST_P(ToolTexts, EveryTextIsTranslated) {
  const lang::Catalog* catalog = lang::CatalogOf(GetParam()->code);
  // A missing catalog is right for Russian and an error for the others. Without this check a
  // language that lost its catalog would slip into the branch meant for Russian.
  ASSERT_EQ(catalog == nullptr, IsRussian());
  const std::map<std::string, std::string> comments = ToolComments();
  for (auto field : ClassTextFields()) {
    // ClassTextFields gives pointers to members, so the same field can be read from the source
    // texts and from the translated ones.
    const std::string source(SourceTexts().*field);
    EXPECT_TRUE(comments.count(source)) << "not in po/divebomb.pot: " << source;
    const std::string_view text = TextsFor(L()).*field;
    if (catalog) {
      // The lookup goes to the catalog itself, because comparing the texts would not do: a
      // translation may rightly equal its source.
      EXPECT_TRUE(lang::Lookup(*catalog, source)) << GetParam()->code << " lacks: " << source;
    } else {
      EXPECT_EQ(text, source);
    }
    EXPECT_EQ(text.find('|'), std::string_view::npos) << "a | would split the table: " << text;
  }
}

TEST_P(ToolTexts, CardTextsFitTheirRoom) {
  const std::map<std::string, std::string> comments = ToolComments();
  int rooms = 0;
  for (auto field : ClassTextFields()) {
    const std::string source(SourceTexts().*field);
    // A text that is absent from the template gets an empty comment and so no room.
    // EveryTextIsTranslated reports that case, not this test.
    const int room = CardRoom(comments.count(source) ? comments.at(source) : "");
    if (!room) continue;
    ++rooms;
    // The widest numbers the card gives the text: four digits, the variant's three.
    std::string text = FormatNumbers(TextsFor(L()).*field, 9999, 9999);
    // The variant's label is followed by its number, so the blank and three digits take 4
    // characters of the room.
    if (field == &ClassTexts::variant) text += " 999";
    const int width = Characters(text);
    // Characters gives -1 for broken UTF-8, which would pass the upper limit below, so the lower
    // one is checked too.
    EXPECT_GE(width, 0) << "not UTF-8: " << text;
    EXPECT_LE(width, room) << "more than " << room << " characters: " << text;
  }
  // Keeps the test from passing on nothing: if the template lost its "Card room" comments, each
  // text would be skipped above.
  EXPECT_GE(rooms, 7) << "the card's texts give their rooms";
}

TEST_P(ToolTexts, WorksheetIsUtf8HtmlInItsLanguage) {
  // The least wide and the widest variant numbers, 1 and 999. The second is looked for in a
  // heading below.
  const std::vector<AnswerKeyRow> rows = {SampleRow(1), SampleRow(999)};
  const std::string html = WorksheetHtml(rows, {L(), "https://school.example/l.html", 6});
  const std::string code(GetParam()->code);
  // An ASSERT, because the loop below takes the value of each decoded character without checking
  // it. A result of -1 or an empty page ends the test here.
  ASSERT_GT(Characters(html), 0) << "the worksheet is not well-formed UTF-8";
  EXPECT_EQ(html.rfind("<!DOCTYPE html><html lang=\"" + code + "\"><head><meta charset=\"utf-8\">", 0), 0u);
  EXPECT_NE(html.find("<h2>" + std::string(TextsFor(L()).variant) + " 999</h2>"), std::string::npos);
  // The first parameter is joined with ? to a plain address and with & to one that already has a
  // query, as in the second call.
  EXPECT_EQ(VariantUrl("https://school.example/l.html", 7, L(), false),
            "https://school.example/l.html?variant=7&lang=" + code);
  EXPECT_EQ(VariantUrl("https://school.example/l.html?x=1", 7, L(), true),
            "https://school.example/l.html?x=1&variant=7&lang=" + code + "&exam");
  // Nothing Russian is left: no Cyrillic at all in the Latin-script languages,
  // and none of the Russian letters a Cyrillic one lacks.
  if (!IsRussian()) {
    const bool cyrillic_script = code == "uk" || code == "be";
    // These letters belong to Russian but not to the language under test, so one of them in the
    // page betrays an untranslated text. For the other languages the set is empty and finds
    // nothing; the check for Cyrillic as a whole covers them.
    const std::u32string russian_only = code == "uk" ? U"ыэъёЫЭЪЁ" : code == "be" ? U"ищъИЩЪ" : U"";
    for (size_t i = 0; i < html.size();) {
      const char32_t c = *pc::NextCodePoint(html, i);
      // 0x400 to 0x4FF is the Unicode block Cyrillic.
      const bool cyrillic = c >= 0x400 && c <= 0x4FF;
      ASSERT_FALSE(!cyrillic_script && cyrillic) << "Cyrillic in the " << code << " worksheet at " << i;
      ASSERT_EQ(russian_only.find(c), std::u32string::npos) << "a Russian letter at " << i;
    }
  }
}

TEST_P(ToolTexts, DecimalsFollowTheLanguageExceptInCsv) {
  // English writes a point, the others a comma, as the lesson does.
  const bool comma = GetParam()->code != "en";
  const std::string exact = comma ? "1234,6" : "1234.6";
  const AnswerKeyRow row = SampleRow(7);
  EXPECT_NE(KeyLine(row, false, L()).find("| " + exact + " |"), std::string::npos);
  // CSV keeps the point in every language, because a decimal comma would split the number into two
  // cells.
  EXPECT_NE(KeyLine(row, true, L()).find(",1234.6,"), std::string::npos);
  EXPECT_NE(WorksheetHtml({row}, {L(), "", 6}).find("<td>" + exact + "</td>"), std::string::npos);

  LogSummary sum;
  const Problem seven = VariantProblem(7);
  // The answer is the lowest admissible one, so the reader does not refuse the line. -440.25 is
  // exact in binary and lies halfway between two tenths; the even one, -440.2, is expected.
  const Attempt miss{.problem = seven, .s = AdmissibleRange(seven).min, .outcome = Outcome::Miss, .off = -440.25};
  // The flight handed to AddLog returns the same attempt that the line records, so the summary
  // keeps the line's own outcome and distance, and no sprites are needed.
  AddLog(sum, "log", AttemptJson(miss, "") + "\n", [&](const Problem&, int) { return miss; });
  EXPECT_NE(SummaryText(sum, false, L()).find(comma ? "| -440,2 |" : "| -440.2 |"), std::string::npos)
      << SummaryText(sum, false, L());
  EXPECT_NE(SummaryText(sum, true, L()).find(",-440.2\n"), std::string::npos);
}

TEST_P(ToolTexts, TablesKeepTheirColumns) {
  // Counts the bars of the first line only. A row of n cells has n + 1 bars, so "| a | b |" has 3
  // bars and gives 2. An unescaped bar in a translated heading would raise the count.
  const auto cells = [](const std::string& line) {
    int bars = 0;
    for (char c : line.substr(0, line.find('\n'))) bars += c == '|';
    return bars - 1;
  };
  EXPECT_EQ(cells(KeyHeader(false, L())), 8);
  EXPECT_EQ(cells(SummaryText(LogSummary{}, false, L())), 6);
}

// A summary of n attempts at one variant, each a hit.
LogSummary Hits(int n) {
  // The lines share one problem and name no pupil, so they add up in one tally: Hits(5) gives 5
  // attempts and 5 hits, but still one variant with a hit out of one.
  LogSummary sum;
  const Problem seven = VariantProblem(7);
  const Attempt hit{.problem = seven, .s = AdmissibleRange(seven).min, .outcome = Outcome::Hit, .off = 0.5};
  for (int i = 0; i < n; ++i)
    AddLog(sum, "log", AttemptJson(hit, "") + "\n", [&](const Problem&, int) { return hit; });
  return sum;
}

// The summary's last line counts in the language's plural forms.
TEST(ToolCounts, TheSummarysTotalsTakeEachLanguagesPluralForm) {
  struct Case {
    const char* code;
    int n;
    const char* totals;
  };
  // The numbers are picked where the plural form changes. In Ukrainian 21 takes the form of 1 and
  // in Polish 22 takes that of 2, while 5 has a form of its own in both, so a rule that only tells
  // one from many would fail.
  const Case cases[] = {
      {"ru", 1, "Всего попыток: 1, попаданий: 1; вариантов с попаданием: 1 из 1.\n"},
      {"ru", 2, "Всего попыток: 2, попаданий: 2; вариантов с попаданием: 1 из 1.\n"},
      {"en", 1, "Total: 1 attempt, 1 hit, variants with a hit: 1 of 1.\n"},
      {"en", 2, "Total: 2 attempts, 2 hits, variants with a hit: 1 of 1.\n"},
      {"uk", 1, "Усього 1 спроба, 1 влучання; варіантів із влучанням: 1 з 1.\n"},
      {"uk", 2, "Усього 2 спроби, 2 влучання; варіантів із влучанням: 1 з 1.\n"},
      {"uk", 5, "Усього 5 спроб, 5 влучань; варіантів із влучанням: 1 з 1.\n"},
      {"uk", 21, "Усього 21 спроба, 21 влучання; варіантів із влучанням: 1 з 1.\n"},
      {"de", 1, "Insgesamt 1 Versuch, 1 Treffer; Varianten mit Treffer: 1 von 1.\n"},
      {"de", 2, "Insgesamt 2 Versuche, 2 Treffer; Varianten mit Treffer: 1 von 1.\n"},
      {"fr", 1, "En tout : 1 essai, 1 touché ; variantes touchées : 1 sur 1.\n"},
      {"fr", 2, "En tout : 2 essais, 2 touchés ; variantes touchées : 1 sur 1.\n"},
      {"es", 1, "En total: 1 intento, 1 acierto; variantes con acierto: 1 de 1.\n"},
      {"es", 2, "En total: 2 intentos, 2 aciertos; variantes con acierto: 1 de 1.\n"},
      {"pl", 1, "Razem 1 próba, 1 trafienie; wariantów z trafieniem: 1 z 1.\n"},
      {"pl", 2, "Razem 2 próby, 2 trafienia; wariantów z trafieniem: 1 z 1.\n"},
      {"pl", 5, "Razem 5 prób, 5 trafień; wariantów z trafieniem: 1 z 1.\n"},
      {"pl", 22, "Razem 22 próby, 22 trafienia; wariantów z trafieniem: 1 z 1.\n"},
      {"be", 1, "Усяго 1 спроба, 1 пападанне; варыянтаў з пападаннем: 1 з 1.\n"},
      {"be", 2, "Усяго 2 спробы, 2 пападанні; варыянтаў з пападаннем: 1 з 1.\n"},
      {"be", 5, "Усяго 5 спроб, 5 пападанняў; варыянтаў з пападаннем: 1 з 1.\n"},
      {"it", 1, "In tutto 1 tentativo, 1 colpito; varianti colpite: 1 su 1.\n"},
      {"it", 2, "In tutto 2 tentativi, 2 colpiti; varianti colpite: 1 su 1.\n"},
      {"pt", 1, "Total: 1 tentativa, 1 acerto; variantes com acerto: 1 de 1.\n"},
      {"pt", 2, "Total: 2 tentativas, 2 acertos; variantes com acerto: 1 de 1.\n"},
  };
  // The outer loop runs over the lesson's languages and not over the table, so a language added
  // without cases here fails the count at the end.
  for (const lang::Language& l : lang::Languages()) {
    int seen = 0;
    for (const Case& c : cases) {
      if (l.code != c.code) continue;
      ++seen;
      const std::string md = SummaryText(Hits(c.n), false, *ParseLang(c.code));
      // The totals are the last paragraph, so the text after the last blank line is compared
      // whole, with its line end.
      EXPECT_EQ(md.substr(md.rfind("\n\n") + 2), c.totals) << c.code << " " << c.n;
    }
    EXPECT_GE(seen, 2) << "no case of 1 and 2 attempts for " << l.code;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolTexts, ::testing::ValuesIn([] {
                           // The tests keep these pointers for the whole run, so they must point
                           // into the list itself; l has to stay a reference, since a copy would
                           // be gone after its turn of the loop.
                           std::vector<const lang::Language*> all;
                           for (const lang::Language& l : lang::Languages()) all.push_back(&l);
                           return all;
                         }()),
                         [](const auto& info) { return std::string(info.param->code); });

TEST(ToolLanguageOption, TakesEveryLanguageAndRefusesOthersInOneLine) {
  for (const lang::Language& l : lang::Languages()) {
    const ClassArgs a = ParseClassArgs({"summary", "x.jsonl", "--lang", std::string(l.code)});
    EXPECT_EQ(a.error, "") << l.code;
    EXPECT_EQ(a.lang.code, l.code);
  }
  // Case does not matter, and a region after _ or - is dropped.
  for (const char* code : {"DE", "de_DE", "de-DE"})
    EXPECT_EQ(ParseClassArgs({"summary", "x.jsonl", "--lang", code}).lang.code, "de") << code;
  // A code must match whole: "d" is not taken as the start of "de", and "_de" has nothing before
  // its separator.
  for (const char* bad : {"xx", "", "d", "_de"}) {
    const ClassArgs a = ParseClassArgs({"key", "1-3", "--lang", bad});
    EXPECT_EQ(a.error, "unknown language '" + std::string(bad) + "'; the languages are " +
                           lang::LanguageList());
    EXPECT_FALSE(a.usage) << "one line, without the usage";
  }
  EXPECT_TRUE(ParseClassArgs({"key"}).usage) << "other errors show the usage";
}

}  // namespace
}  // namespace divebomb
