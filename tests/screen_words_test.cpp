// The screen in words: text screens read from video memory by region, the
// program's notes on graphics screens, the news against the last reading, and
// the headless runner's --describe log over the whole lesson.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/common/screen_words.h"
#include "hosts/common/text_screen_reader.h"
#include "hosts/headless/headless_main.h"
#include "pc/console.h"
#include "lang/language.h"
#include "pc/code_page.h"
#include "pc/screen_note.h"
#include "pc/utf8.h"
#include "shell/lesson_options.h"
#include "shell/program.h"
#include "test_support.h"

namespace {

using testing_support::TestPc;

// Writes UTF-8 text at 0-based (col, row) in attribute attr, in the active
// code page.
void Put(pc::Machine& m, int col, int row, const std::string& utf8, uint8_t attr = 0x1F) {
  const std::string cp = pc::Encode(utf8, pc::ActiveCodePage());
  for (size_t i = 0; i < cp.size(); ++i) {
    m.Char(col + int(i), row) = uint8_t(cp[i]);
    m.Attr(col + int(i), row) = attr;
  }
  m.Touch();
}

// A double frame from (l, t) to (r, b) with a title in its top border.
void Frame(pc::Machine& m, int l, int t, int r, int b, const std::string& title = "") {
  std::string rule;
  for (int c = l + 1; c < r; ++c) rule += "═";
  Put(m, l, t, "╔" + rule + "╗");
  Put(m, l, b, "╚" + rule + "╝");
  for (int y = t + 1; y < b; ++y) {
    Put(m, l, y, "║");
    Put(m, r, y, "║");
    for (int c = l + 1; c < r; ++c) Put(m, c, y, " ");
  }
  if (!title.empty()) Put(m, l + 2, t, title);
}

TEST(TextScreenReader, OnlyAWholeFrameIsAWindowAndItsPartsAreRead) {
  TestPc pc;
  Frame(pc.m, 4, 4, 28, 10, "М Е Н Ю");
  Put(pc.m, 5, 5, "Первый");
  Put(pc.m, 5, 6, "Второй пункт", 0x2F);  // highlighted across the line
  for (int c = 5; c < 28; ++c) pc.m.Attr(c, 6) = 0x2F;
  Put(pc.m, 0, 24, "  Подсказка", 0x70);
  auto parts = pc::ReadTextScreen(pc.m);
  ASSERT_EQ(parts.windows.size(), 1u);
  EXPECT_EQ(parts.windows[0].title, "МЕНЮ");
  EXPECT_EQ(parts.windows[0].lines, (std::vector<std::string>{"Первый", "Второй пункт"}));
  EXPECT_EQ(parts.windows[0].selected, 1);
  EXPECT_EQ(parts.status, "Подсказка");

  // A second window over the first's right side: only the upper one is whole.
  Frame(pc.m, 20, 8, 60, 12);
  Put(pc.m, 21, 9, "Бомба падает, и её путь - пара-");
  Put(pc.m, 21, 10, "бола под углом \xF2.");  // code 242 as the program stores α
  pc::NameGlyph(242, "α");
  Put(pc.m, 21, 12, "Нажмите [ПРОБЕЛ]");
  parts = pc::ReadTextScreen(pc.m);
  ASSERT_EQ(parts.windows.size(), 1u);
  EXPECT_EQ(parts.windows[0].left, 20);
  EXPECT_EQ(parts.windows[0].footer, "Нажмите [ПРОБЕЛ]");
}

// The German, French and Spanish lessons run in code page 850: their accented
// letters are read as such, those among the box drawing codes too (À is 0xB7).
TEST(TextScreenReader, CellsAreReadInTheActiveCodePage) {
  struct BackToRussian {
    ~BackToRussian() { lang::SetLanguage(lang::Russian()); }
  } back;
  lang::SetLanguage(*lang::FindLanguage("de"));
  TestPc pc;
  Frame(pc.m, 4, 4, 40, 7, "M E N Ü");
  Put(pc.m, 5, 5, "Vorführung, Erklärung");
  Put(pc.m, 5, 6, "À la ligne ▓ Ê");
  const auto parts = pc::ReadTextScreen(pc.m);
  ASSERT_EQ(parts.windows.size(), 1u);
  EXPECT_EQ(parts.windows[0].title, "MENÜ");
  EXPECT_EQ(parts.windows[0].lines, (std::vector<std::string>{"Vorführung, Erklärung", "À la ligne Ê"}));
}

TEST(ScreenWords, NewsIsWhatChangedSinceTheLastReading) {
  TestPc pc;
  pc::ScreenDescriber d;
  Put(pc.m, 1, 2, "Введите s:", 0x07);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Введите s:");
  EXPECT_FALSE(d.Update(pc.m));  // nothing changed

  Put(pc.m, 12, 2, "7", 0x07);  // a digit typed: only it is news
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "7");
  EXPECT_EQ(d.words().whole, "Введите s: 7");

  // While a key waits to be read the screen is on its way elsewhere.
  Put(pc.m, 13, 2, "0", 0x07);
  pc::PushKey('0', 0);
  EXPECT_FALSE(d.Update(pc.m));
}

TEST(ScreenWords, AWindowReadsAsAParagraphAndAMenuLeadsWithItsChoice) {
  TestPc pc;
  pc::ScreenDescriber d;
  Frame(pc.m, 10, 3, 50, 6);
  Put(pc.m, 11, 4, "от точки сбро-");
  Put(pc.m, 11, 5, "са до цели.");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().whole, "от точки сброса до цели.");

  // Lines set in each its own way (a list of keys, a centred version) and a
  // sentence's end keep their breaks; wrapped lines join.
  pc.m.SetTextMode();
  Frame(pc.m, 10, 3, 70, 10);
  Put(pc.m, 16, 4, "[↑], [↓] - Перемещение по меню");
  Put(pc.m, 18, 5, "[ENTER] - Выбор пункта меню");
  Put(pc.m, 12, 6, " Бомба падает под углом 45° и");
  Put(pc.m, 12, 7, "летит к цели.");
  Put(pc.m, 12, 8, "Её путь - парабола.");
  Put(pc.m, 30, 9, "Версия 2.1");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().whole,
            "[↑], [↓] - Перемещение по меню\n[ENTER] - Выбор пункта меню\n"
            "Бомба падает под углом 45° и летит к цели.\nЕё путь - парабола.\nВерсия 2.1");

  pc.m.SetTextMode();
  Frame(pc.m, 4, 4, 28, 7, "М Е Н Ю");
  Put(pc.m, 5, 5, "Заставка");
  Put(pc.m, 5, 6, "Выход");
  for (int c = 5; c < 28; ++c) pc.m.Attr(c, 5) = 0x2F;
  Put(pc.m, 0, 24, "Подсказка 1", 0x70);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().whole, "Заставка\nПодсказка 1\nМЕНЮ: Заставка, Выход");
  for (int c = 5; c < 28; ++c) pc.m.Attr(c, 5) = 0x1F, pc.m.Attr(c, 6) = 0x2F;
  Put(pc.m, 0, 24, "Подсказка 2", 0x70);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Выход\nПодсказка 2");  // the move, not the whole menu
}

// A menu says its choice once: not again while the chosen entry's screen is on
// its way (the highlight is off), and a return to it says the choice alone.
TEST(ScreenWords, AMenuSaysItsChoiceOnceAndWhereItIsOnDemand) {
  TestPc pc;
  pc::ScreenDescriber d;
  const auto menu = [&](int chosen) {
    pc.m.SetTextMode();
    Frame(pc.m, 4, 4, 28, 8, "М Е Н Ю");
    const char* names[] = {"Заставка", "Помощь", "Выход"};
    for (int i = 0; i < 3; ++i) Put(pc.m, 5, 5 + i, names[i]);
    if (chosen >= 0)
      for (int c = 5; c < 28; ++c) pc.m.Attr(c, 5 + chosen) = 0x2F;
    Put(pc.m, 0, 24, "Подсказка", 0x70);
  };
  menu(1);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Помощь\nПодсказка\nМЕНЮ: Заставка, Помощь, Выход");
  EXPECT_EQ(d.words().where, "Помощь, 2 из 3\nПодсказка\nМЕНЮ: Заставка, Помощь, Выход");
  for (int c = 5; c < 28; ++c) pc.m.Attr(c, 6) = 0x1F;  // Enter: the highlight goes
  pc.m.Touch();
  EXPECT_FALSE(d.Update(pc.m));
  pc.m.SetTextMode();  // the entry's screen
  Frame(pc.m, 10, 10, 40, 12);
  Put(pc.m, 11, 11, "Справка");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Справка");
  EXPECT_EQ(d.words().where, "Справка");
  menu(1);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Помощь\nПодсказка");
}

// On a screen without windows, a label flush with the right edge is read
// before its row's values, and never inside one.
TEST(ScreenWords, ALabelInTheCornerIsReadBeforeItsRow) {
  TestPc pc;
  pc::ScreenDescriber d;
  Put(pc.m, 0, 0, " h =  4900 м    │", 0x07);
  Put(pc.m, 71, 0, "Вариант 6", 0x07);
  Put(pc.m, 0, 1, " v =   290 м/с  │", 0x07);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().whole, "Вариант 6\nh = 4900 м\nv = 290 м/с");
}

// The answer field: a Backspace says what it erased; the program's note of a
// refused answer (the screen stays as it was) is said once, at once, and is
// no part of the screen's words.
TEST(ScreenWords, TheAnswerFieldsBackspaceAndRefusalAreEachSaidOnce) {
  TestPc pc;
  pc::ScreenDescriber d;
  Put(pc.m, 1, 2, "Введите s: 99995", 0x07);
  ASSERT_TRUE(d.Update(pc.m));
  Put(pc.m, 1, 2, "Введите s: 9999 ", 0x07);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Стёрто: 5");
  EXPECT_EQ(d.words().whole, "Введите s: 9999");
  pc::AddToDescription("Не принято.", true);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Не принято.");
  EXPECT_TRUE(d.words().urgent);
  EXPECT_EQ(d.words().whole, "Введите s: 9999");
  EXPECT_FALSE(d.Update(pc.m));
  pc.m.SetTextMode();  // a mode set clears the notes: the same one again is news
  Put(pc.m, 1, 2, "Введите s: 9999", 0x07);
  pc::AddToDescription("Не принято.", true);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Не принято.");
}

TEST(ScreenWords, GraphicsScreensSayWhatTheProgramNotedAndUrgentNewsIsMarked) {
  TestPc pc;
  pc::ScreenDescriber d;
  pc.m.SetGraphicsMode();
  pc::DescribeScreen("Полёт.");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Полёт.");
  pc::AddToDescription("Сброс.");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Сброс.");
  EXPECT_FALSE(d.words().urgent);
  pc::AddToDescription("Промах!", true);
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Промах!");
  EXPECT_TRUE(d.words().urgent);
  EXPECT_EQ(d.words().whole, "Полёт.\nСброс.\nПромах!");
  pc.m.SetGraphicsMode();  // a new screen starts with no words
  pc::DescribeScreen("Другой.");
  ASSERT_TRUE(d.Update(pc.m));
  EXPECT_EQ(d.words().news, "Другой.");
  EXPECT_FALSE(d.words().urgent);
}

// ---- The whole lesson through divebomb-headless --describe ----

struct Said {
  std::string say;
  bool urgent;
};

std::vector<Said> Describe(const std::string& keys, const std::vector<std::string>& lesson_args = {}) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() /
                        ("divebomb_describe_" + std::to_string(getpid()) + ".jsonl");
  const divebomb::CommandLine cl = divebomb::ParseCommandLine(divebomb::kHeadless, lesson_args);
  EXPECT_EQ(cl.error, "");
  const divebomb::LessonOptions o = divebomb::LessonOptionsOf(cl);
  const std::vector<std::string> args = {"--data", TestPc::DataDir(), "--describe", file.string(),
                                         "--keys", keys};
  EXPECT_EQ(testing_support::HeadlessRun(args,
                                         [&](const std::vector<std::string>& a) {
                                           return divebomb::ProgramMainFor(o.problem, a);
                                         }),
            0);
  std::vector<Said> out;
  std::ifstream f(file);
  for (std::string l; std::getline(f, l);) {
    // Each line is one JSON object: {"t":…,"say":"…","urgent":…,"screen":…}.
    const nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
    const bool shaped = j.is_object() && j.contains("t") && j["t"].is_number_integer() &&
                        j.contains("say") && j["say"].is_string() && j.contains("urgent") &&
                        j["urgent"].is_boolean() && j.contains("screen");
    EXPECT_TRUE(shaped) << l;
    if (!shaped) continue;
    out.push_back({j["say"].get<std::string>(), j["urgent"].get<bool>()});
  }
  f.close();  // Windows removes no file that is open
  fs::remove(file);
  return out;
}

// The index of the first line at or after from whose words contain text; -1.
int Find(const std::vector<Said>& said, const std::string& text, int from = 0) {
  for (size_t i = size_t(from); i < said.size(); ++i)
    if (said[i].say.find(text) != std::string::npos) return int(i);
  return -1;
}

TEST(DescribeLog, TheLessonIsToldInOrderWithTheOutcomesUrgent) {
  const auto said = Describe(
      "Space Down Down Enter type:1000 Enter wait:30000 Space Down Enter wait:30000 Space "
      "Down Enter Space Esc");
  struct Step {
    std::string text;
    bool urgent;
  };
  const Step steps[] = {
      {"Пикирующий бомбардировщик", false},
      {"Заставка\nТо, что Вы увидели при запуске программы\nМЕНЮ: Заставка, Полное условие", false},
      {"Краткое условие\nКраткое условие, ввод данных", false},
      {"h = 5000 м\nv = 250 м/с\nα = 45 °", false},
      {"Полёт бомбардировщика, s = 1000 м.", false},
      {"Бомба сброшена на высоте 5000 м, за 1000 м до цели.", false},
      {"Промах! При s = 1000 м бомба упала в 2295 м за целью.", true},
      {"Демонстрация\nСброс бомбы точно в цель (s=3295)", false},
      {"Попадание! При s = 3295 м бомба упала точно в цель.", true},
      {"Физическое объяснение\nКак решить", false},
      {"Дано: h = 5000 м, v = 250 м/с, α = 45°", false},
      {"Ответ: s ≈ 3295 м.", false},
  };
  int at = 0;
  for (const Step& s : steps) {
    const int i = Find(said, s.text, at);
    ASSERT_GE(i, 0) << "not said (in this order): " << s.text;
    EXPECT_EQ(said[size_t(i)].urgent, s.urgent) << s.text;
    at = i;  // the next step may be in the same words
  }
  for (const char* digit : {"1", "0"}) EXPECT_GE(Find(said, digit), 0);
}

// Enter on an answer out of range: the beep and, at once, the range taken.
TEST(DescribeLog, ARefusedAnswerSaysTheRangeItTakes) {
  const auto said = Describe("Space Down Down Enter type:9999 Enter Esc Esc");
  const int i = Find(said, "Не принято: нужно число от 700 до 6500.");
  ASSERT_GE(i, 0);
  EXPECT_TRUE(said[size_t(i)].urgent);
}

TEST(DescribeLog, AVariantIsToldWithItsOwnNumbers) {
  const auto said = Describe("Space Down Down Down Down Enter Space Esc",
                             {"--height", "4000", "--speed", "200", "--angle", "50"});
  EXPECT_GE(Find(said, "Дано: h = 4000 м, v = 200 м/с, α = 50°"), 0);
}

}  // namespace

// What screen readers and speech are given is written in one script a word:
// the Ukrainian lesson's і is the Cyrillic letter, never a Latin i inside a
// Cyrillic word (synthesisers and braille mishandle mixed scripts).
TEST(DescribeLog, NoWordMixesLatinAndCyrillicLetters) {
  for (const lang::Language& l : lang::Languages()) {
    lang::SetLanguage(l);
    const auto said = Describe(
        "Space Down Enter Space Down Enter Space Down Down Enter Esc Down Enter wait:30000 Space "
        "Down Enter Space Down Enter Space Esc");
    lang::SetLanguage(lang::Russian());
    ASSERT_GT(said.size(), 8u) << l.code;
    for (const Said& s : said) {
      std::string word;
      bool latin = false, cyrillic = false;
      const auto end_word = [&] {
        EXPECT_FALSE(latin && cyrillic) << l.code << ": \"" << word << "\" in: " << s.say;
        word.clear();
        latin = cyrillic = false;
      };
      for (size_t i = 0; i < s.say.size();) {
        const size_t start = i;
        const char32_t u = pc::NextCodePoint(s.say, i).value_or(U' ');
        const bool is_latin = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool is_cyrillic = u >= 0x400 && u <= 0x4FF;
        if (!is_latin && !is_cyrillic) {
          end_word();
          continue;
        }
        latin = latin || is_latin;
        cyrillic = cyrillic || is_cyrillic;
        word += s.say.substr(start, i - start);
      }
      end_word();
    }
  }
}
