// The whole program in each language: a headless run through every screen
// (title, menu, both statements, help, a hit and a miss, the demonstration, the
// explanation) whose texts must stand there in that language, decoded with its
// code page, inside their windows; the pictures with words drawn in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/code_page.h"
#include "pc/colors.h"
#include "pc/graph.h"
#include "pictures/physics_sheet.h"
#include "sim/result_card.h"
#include "sim/scene_layout.h"
#include "state/problem.h"
#include "test_support.h"
#include "textui/words.h"

namespace {

using pc::Shot;

const char kTour[] =
    "shot:title Space shot:menu Down Enter shot:statement Space Down Down Down Down Enter "
    "shot:help Space Up Up Up Enter type:3300 shot:short Enter wait:30000 shot:hit Space "
    "Enter type:1000 Enter wait:30000 shot:miss Space Down Enter wait:30000 shot:demo Space "
    "Down Enter shot:explanation Space Esc";

// A text of the catalogue as the screen's .txt shows it: translated, in the
// code page, read back.
std::string OnScreen(std::string_view source) {
  return pc::ToUtf8(divebomb::Words(source), pc::ActiveCodePage());
}

// The rows of a text shot that hold the text (trimmed of its leading blanks).
std::vector<int> RowsWith(const Shot& s, std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  std::vector<int> rows;
  for (int r = 1; r <= 25; ++r)
    if (s.Row(r).find(text) != std::string::npos) rows.push_back(r);
  return rows;
}

// Each line of a translated text stands on a row of its own, inside a frame
// (a "║" before and after it on that row).
void ExpectInsideFrame(const Shot& s, std::string_view source) {
  for (const std::string& line : divebomb::SplitLines(lang::Tr(source))) {
    std::string text = pc::ToUtf8(divebomb::TextScreenBytes(line), pc::ActiveCodePage());
    const std::vector<int> rows = RowsWith(s, text);
    ASSERT_EQ(rows.size(), 1u) << s.name << ": " << text;
    const std::string row = s.Row(rows[0]);
    text.erase(0, text.find_first_not_of(' '));
    const size_t at = row.find(text);
    const size_t left = row.rfind("║", at), right = row.find("║", at + text.size());
    EXPECT_TRUE(left != std::string::npos && right != std::string::npos) << s.name << ": " << row;
  }
}

size_t Marks(const Shot& s) { return size_t(std::count(s.text.begin(), s.text.end(), '?')); }

class WholeProgram : public ::testing::TestWithParam<const lang::Language*> {
 protected:
  void SetUp() override { lang::SetLanguage(*GetParam()); }
  void TearDown() override { lang::SetLanguage(lang::Russian()); }

  // A scratch graphics screen for drawing what a picture should show.
  static testing_support::TestPc& Scratch() {
    static testing_support::TestPc pc;
    pc::BindMachine(&pc.m);
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    return pc;
  }
};

TEST_P(WholeProgram, EveryScreenSpeaksTheLanguage) {
  const auto run = testing_support::RunProgramWith(kTour);
  ASSERT_EQ(run.code, 0);
  const Shot& menu = run.shot("menu");
  for (const char* entry : {"Заставка", "Полное условие", "Краткое условие", "Демонстрация",
                            "Физическое объяснение", "Помощь", "Выход"})
    EXPECT_EQ(RowsWith(menu, OnScreen(entry)).size(), 1u) << OnScreen(entry);
  EXPECT_EQ(menu.Row(25).substr(0, 2 + OnScreen("То, что Вы увидели при запуске программы").size()),
            "  " + OnScreen("То, что Вы увидели при запуске программы"));
  EXPECT_NE(menu.text.find(OnScreen("М Е Н Ю")), std::string::npos);

  ExpectInsideFrame(run.shot("statement"), lang::Tr(" Бомбардировщик пикирует под углом α с постоянной\n"
                                                    "скоростью v и сбрасывает бомбу на высоте h.\n"
                                                    " Найти расстояние s по горизонтали от точки сбро-\n"
                                                    "са до цели."));
  ExpectInsideFrame(run.shot("help"), "Версия 2.1 от 20/05/96");
  EXPECT_NE(run.shot("help").text.find(OnScreen(divebomb::kContinuePrompt)), std::string::npos);
  const Shot& short_statement = run.shot("short");
  EXPECT_NE(short_statement.Row(18).find(lang::Fill(OnScreen("Введите, пожалуйста, значение s (%s < s < %s): "),
                                                    {"700", "6500"}) + "3300"),
            std::string::npos)
      << short_statement.Row(18);
  EXPECT_NE(short_statement.Row(2).find(OnScreen("м/с")), std::string::npos);
  // No character the code page lacks: the only '?' is the short statement's own.
  for (const char* name : {"menu", "statement", "help"}) EXPECT_EQ(Marks(run.shot(name)), 0u) << name;
  EXPECT_EQ(Marks(short_statement), 1u);
}

TEST_P(WholeProgram, PicturesCarryTheLanguagesWords) {
  const auto run = testing_support::RunProgramWith(kTour);
  ASSERT_EQ(run.code, 0);
  auto& scratch = Scratch();
  // The result cards as the language draws them, where the run shows them.
  const struct {
    const char* shot;
    const divebomb::CardStyle& style;
    const char *word, *line;
  } cards[] = {{"hit", divebomb::kWonCard, "ПОПАЛ!", "Молодец!"},
               {"miss", divebomb::kLostCard, "МИМО!", "Ещё раз!"},
               {"demo", divebomb::kWonCard, "ПОПАЛ!", "Молодец!"}};
  using divebomb::layout::kResultLeft, divebomb::layout::kResultTop;
  for (const auto& c : cards) {
    divebomb::DrawResultCard(kResultLeft, kResultTop, c.style, divebomb::PictureWords(c.word),
                             divebomb::PictureWords(c.line));
    const Shot& s = run.shot(c.shot);
    int differing = 0;
    for (int y = kResultTop; y < kResultTop + divebomb::kCardHeight; ++y)
      for (int x = kResultLeft; x < kResultLeft + divebomb::kCardWidth; ++x)
        differing += s.Index(x, y) != scratch.m.Pixel(x, y);
    EXPECT_EQ(differing, 0) << c.shot;
  }
  // The title's prompt, white on the black below the pattern.
  pc::setgraphmode(pc::VGAHI);
  pc::setcolor(pc::WHITE);
  pc::outtextxy(50, 471, "                   " + divebomb::PictureWords(divebomb::kContinuePrompt));
  const Shot& title = run.shot("title");
  for (int y = 471; y < 479; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(title.Index(x, y), scratch.m.Pixel(x, y)) << x << "," << y;
  // The explanation is the sheet drawn in the language, the default problem's too.
  pc::setgraphmode(pc::VGAHI);
  divebomb::DrawPhysicsSheet(divebomb::kDefaultProblem);
  const Shot& sheet = run.shot("explanation");
  int differing = 0;
  for (int y = 0; y < 445; ++y)
    for (int x = 0; x < 640; ++x) differing += sheet.Index(x, y) != scratch.m.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeProgram, ::testing::ValuesIn([] {
                           std::vector<const lang::Language*> others;
                           for (const lang::Language& l : lang::Languages())
                             if (&l != &lang::Russian()) others.push_back(&l);
                           return others;
                         }()),
                         [](const auto& info) { return std::string(info.param->code); });

}  // namespace
