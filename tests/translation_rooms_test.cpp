// Every text of the catalogue template measured, in every language, against the
// room its translator's comment gives (and the screen gives it): columns of the
// text screen or of a picture's font, pixels of the sheet's pen or of a result
// card; and every character must be one the language's code page shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/code_page.h"
#include "pictures/physics_sheet.h"
#include "sim/result_card.h"
#include "pictures/sheet_pen.h"
#include "state/problem.h"
#include "sim/variant.h"
#include "textui/alpha_glyph.h"
#include "textui/words.h"

namespace {

struct Entry {
  std::string id, comment;
};

// The C escapes a .pot file uses in its strings.
std::string Unescaped(const std::string& quoted) {
  std::string out;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] != '\\') {
      out += quoted[i];
      continue;
    }
    const char c = quoted[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

std::vector<Entry> ReadTemplate() {
  std::ifstream f(std::string(DIVEBOMB_SOURCE_DIR) + "/po/divebomb.pot");
  std::vector<Entry> entries;
  Entry e;
  bool in_id = false;
  for (std::string line; std::getline(f, line);) {
    if (line.rfind("#.", 0) == 0) {
      e.comment += line.substr(2);
    } else if (line.rfind("msgid ", 0) == 0) {
      e.id = Unescaped(line.substr(6));
      in_id = true;
    } else if (in_id && !line.empty() && line[0] == '"') {
      e.id += Unescaped(line);
    } else if (line.rfind("msgstr", 0) == 0) {
      in_id = false;
      if (!e.id.empty()) entries.push_back(e);
      e = Entry{};
    }
  }
  return entries;
}

struct Room {
  bool limited = false;
  int lines = 1, width = 0;
  bool pixels = false;
};

// "Room: N columns", "Room: L lines of N columns", "Room: N columns and L
// lines" or "Room: N pixels".
Room RoomOf(const std::string& comment) {
  Room r;
  const size_t at = comment.find("Room: ");
  if (at == std::string::npos) return r;
  std::istringstream in(comment.substr(at + 6));
  int a = 0, b = 0;
  std::string unit, word, unit2;
  if (!(in >> a >> unit)) return r;
  r.limited = true;
  if (unit == "lines") {  // L lines of N columns
    in >> word >> b;
    r.lines = a;
    r.width = b;
  } else if (unit.rfind("columns", 0) == 0 && (in >> word) && word == "and" && (in >> b)) {
    r.width = a;  // N columns and L lines
    r.lines = b;
  } else {
    r.width = a;
    r.pixels = unit.rfind("pixels", 0) == 0;
  }
  return r;
}

// Placeholders stand for the widest values they take (four digits).
std::string Filled(std::string_view text) {
  return divebomb::Fill(text, {"9999", "9999", "9999", "9999", "9999", "9999", "9999", "9999", "9999"});
}

size_t Count(std::string_view s, std::string_view what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

// The width of one line in the room's unit, or -1 for a character the screen
// cannot show.
int Measure(const std::string& line, const std::string& comment, const Room& room) {
  using namespace divebomb;
  if (comment.find("explanation sheet") != std::string::npos) {
    if (!sheet::Writable(line)) return -1;
    const int size = comment.find("16 pixels") != std::string::npos ? 2 : 1;
    return sheet::TextWidth(line, size) / (8 * size);
  }
  const std::string bytes = TextScreenBytes(line);
  // A missing character becomes '?'; a character that lands on the alpha
  // glyph's code shows as alpha.
  if (Count(bytes, "?") != Count(line, "?")) return -1;
  if (Count(bytes, std::string(1, char(kAlphaCode))) != Count(line, "α")) return -1;
  if (!room.pixels) return int(bytes.size());
  return comment.find("big word") != std::string::npos ? CardWordWidth(bytes) : CardLineWidth(bytes);
}

class TranslationRooms : public ::testing::TestWithParam<const lang::Language*> {
 protected:
  void SetUp() override { lang::SetLanguage(*GetParam()); }
  void TearDown() override { lang::SetLanguage(lang::Russian()); }
};

TEST_P(TranslationRooms, EveryTextFitsItsRoomInTheCodePage) {
  const std::vector<Entry> entries = ReadTemplate();
  ASSERT_GT(entries.size(), 50u);
  const lang::Catalog* catalog = lang::CatalogOf(GetParam()->code);
  for (const Entry& e : entries) {
    const bool unlimited = e.comment.find("No room limit") != std::string::npos;
    const Room room = RoomOf(e.comment);
    ASSERT_TRUE(unlimited || room.limited) << "no room in the comment of: " << e.id;
    if (catalog) {
      ASSERT_TRUE(lang::Lookup(*catalog, e.id)) << GetParam()->code << " lacks: " << e.id;
    }
    if (unlimited) continue;  // the window's title and the web page: UTF-8 throughout
    const std::vector<std::string> lines = divebomb::SplitLines(Filled(lang::Tr(e.id)));
    EXPECT_LE(int(lines.size()), room.lines) << e.id;
    for (const std::string& line : lines) {
      const int width = Measure(line, e.comment, room);
      EXPECT_GE(width, 0) << "a character the code page lacks: " << line;
      EXPECT_LE(width, room.width) << "too wide for " << room.width << ": \"" << line << "\"";
    }
  }
}

// The sheet's composed lines: the data after "Given:" and the numbers across
// the foot, for the default problem and a spread of variants.
TEST_P(TranslationRooms, TheSheetsComposedLinesFitTheSheet) {
  using namespace divebomb;
  for (const int variant : {0, 1, 25, 250, 500, 999}) {
    const Problem p = variant ? VariantProblem(variant) : kDefaultProblem;
    const SheetNumbers n = SheetNumbersOf(p);
    // The data run to the screen's edge; the numbers keep the sheet's margin.
    constexpr int kDataLeft = 306 + 48, kEdge = 640, kRight = 628;
    EXPECT_LE(kDataLeft + sheet::TextWidth(n.given1), kEdge) << n.given1;
    EXPECT_LE(kDataLeft + sheet::TextWidth(n.given2), kEdge) << n.given2;
    EXPECT_LE(12 + sheet::TextWidth(n.numbers1), kRight) << n.numbers1;
    EXPECT_TRUE(sheet::Writable(n.given2) && sheet::Writable(n.numbers1)) << n.given2;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationRooms, ::testing::ValuesIn([] {
                           std::vector<const lang::Language*> all;
                           for (const lang::Language& l : lang::Languages()) all.push_back(&l);
                           return all;
                         }()),
                         [](const auto& info) { return std::string(info.param->code); });

// Numbers on the sheet follow the language: a point in English, a comma in the others.
TEST(SheetNumbers, DecimalSeparatorOfTheLanguage) {
  for (const lang::Language& l : lang::Languages()) {
    lang::SetLanguage(l);
    const divebomb::SheetNumbers n = divebomb::SheetNumbersOf(divebomb::kDefaultProblem);
    EXPECT_EQ(n.fall_time, l.code == "en" ? "18.6" : "18,6") << l.code;
    EXPECT_NE(n.given2.find(l.code == "en" ? "9.81" : "9,81"), std::string::npos) << n.given2;
  }
  lang::SetLanguage(lang::Russian());
}

}  // namespace
