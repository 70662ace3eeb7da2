// Problem variants on the command line and the screens: the options, the short
// statement, the menu hint, the explanation sheet and its printed results.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "pictures/physics_sheet.h"
#include "shell/program.h"
#include "sim/variant.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

// Checks posed problems from three sides: as options parsed without running the lesson, as screens
// captured from a whole headless run, and as the sheet's strings compared with arithmetic done
// here. Of turns arguments into options. RunFor plays a key script through the program and hands
// back this struct, from which the screen tests read shots by name and sound events. Both helpers
// throw on input they cannot parse, so a mistyped script or argument fails its test at once.
struct ProblemRun {
  // Declared before m on purpose: members are destroyed in reverse order, so the machine goes
  // before the host it was built on.
  std::unique_ptr<pc::HeadlessHost> host;
  std::unique_ptr<pc::Machine> m;
  const pc::Shot& shot(const std::string& name) const {
    // A name the script never reached comes back as null; throwing names the missing shot instead
    // of dereferencing it.
    const pc::Shot* s = host->shot(name);
    if (!s) throw std::runtime_error("no shot " + name);
    return *s;
  }
};

// The whole program posing the problem, with the key script.
ProblemRun RunFor(const Problem& p, const std::string& keys, const std::string& data_dir = "") {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  if (!tokens) throw std::runtime_error(error);
  ProblemRun r{std::make_unique<pc::HeadlessHost>(std::move(*tokens)), nullptr};
  r.m = std::make_unique<pc::Machine>(*r.host);
  // An empty data_dir means the shared test data; only the test without the picture file passes a
  // folder of its own.
  r.m->data_dir = data_dir.empty() ? testing_support::TestPc::DataDir() : data_dir;
  pc::RunProgram(*r.m, [&] { return ProgramMainFor(p, {}); });
  return r;
}

// Throws on a refused command line, so a bad table row cannot pass by being compared with default
// numbers. Tests that expect a refusal call ParseCommandLine themselves.
LessonOptions Of(Tool tool, const std::vector<std::string>& args) {
  const CommandLine cl = ParseCommandLine(tool, args);
  if (!cl.error.empty()) throw std::runtime_error(cl.error);
  return LessonOptionsOf(cl);
}

TEST(LessonOptions, PoseTheProblemTheyName) {
  // Options left out keep the fixed problem's numbers: --angle 30 alone gives 5000 m, 250 m/s and
  // 30 degrees. The plain argument b may stand before, between or after the options, or behind
  // "--".
  const std::pair<std::vector<std::string>, Problem> cases[] = {
      {{"b"}, kDefaultProblem},
      {{"--height", "1000", "b", "--speed", "300", "--angle", "70"}, {1000, 300, 70, 0}},
      {{"--angle", "30", "--data", "x"}, {5000, 250, 30, 0}},
      {{"--variant", "1"}, VariantProblem(1)},
      {{"--variant", "0", "b"}, kDefaultProblem},
      {{"--variant", "999", "--", "b"}, VariantProblem(999)},
  };
  for (const auto& [args, problem] : cases) {
    SCOPED_TRACE(args[0]);
    const LessonOptions o = Of(kWindow, args);
    EXPECT_EQ(o.problem.height, problem.height);
    EXPECT_EQ(o.problem.speed, problem.speed);
    EXPECT_EQ(o.problem.angle, problem.angle);
    EXPECT_EQ(o.problem.variant, problem.variant);
  }
  const LessonOptions key = Of(kHeadless, {"--answer-key", "0-3", "--csv"});
  EXPECT_TRUE(key.answer_key && key.csv && key.key_from == 0 && key.key_to == 3);
  const LessonOptions test = Of(kHeadless, {"--exam", "--ask-variant", "--log", "a.jsonl"});
  EXPECT_TRUE(test.exam && test.ask_variant && test.log == "a.jsonl");
}

TEST(LessonOptions, RefuseOptionsThatDoNotGoTogether) {
  // The expected message has a fixed order of names, whatever order was typed: --speed before
  // --variant is still reported as --variant with --speed.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--variant", "5", "--angle", "40"}, "--variant cannot be combined with --angle"},
      {{"--speed", "200", "--variant", "0"}, "--variant cannot be combined with --speed"},
      {{"--csv"}, "--csv belongs to --answer-key"},
      {{"--answer-key", "1-2", "--height", "2000"}, "--answer-key cannot be combined with --height"},
      {{"--answer-key", "1-2", "--log", "x"}, "--answer-key cannot be combined with --log"},
      {{"--variant", "5", "--ask-variant"}, "--variant cannot be combined with --ask-variant"},
  };
  for (const auto& [args, message] : cases)
    EXPECT_EQ(ParseCommandLine(kHeadless, args).error, message) << args[0] << " " << args[1];
  // The other side of the table: these options may accompany --answer-key, so the error stays
  // empty.
  EXPECT_EQ(ParseCommandLine(kHeadless, {"--answer-key", "1-2", "--csv", "--data", "d", "--lang", "en"}).error, "");
}

// Teacher's numbers that leave no short miss are told of; a numbered variant
// never needs it (it is released higher instead), nor are other numbers.
TEST(LessonOptions, WarnsOfNumbersThatCannotBeMissedShort) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"--height", "1000", "--speed", "100", "--angle", "70"}, true},
      {{"--height", "2500", "--speed", "100", "--angle", "70"}, true},  // 60 m of short misses
      {{"--height", "2000", "--speed", "100", "--angle", "40"}, false},
      {{"--angle", "70"}, false},
      {{"--variant", "25"}, false},
      {{}, false},
  };
  for (const auto& [args, warned] : cases) {
    const std::vector<std::string>& a = args;
    const LessonOptions o = Of(kWindow, a);
    // The last row has no arguments, so args[1] may be read only when the list is not empty.
    SCOPED_TRACE(args.empty() ? "" : args[1]);
    EXPECT_EQ(!o.warning.empty(), warned);
    // Ties the warning to the simulation's own rule, so the two cannot drift apart even if the
    // table's flags are edited.
    EXPECT_EQ(!o.warning.empty(), !CanMissShort(o.problem));
    if (warned) {
      // Takes args[1] as the height, so a new warned row must begin with --height.
      EXPECT_NE(o.warning.find("h = " + args[1] + " m"), std::string::npos) << o.warning;
      EXPECT_NE(o.warning.find(args[1] == "1000" ? "cannot miss short" : "100 to 160 m fall short"),
                std::string::npos) << o.warning;
    }
  }
}


std::string RangePrompt(const AnswerRange& r) {
  return "Введите, пожалуйста, значение s (" + std::to_string(r.min) + " < s < " +
         std::to_string(r.max) + "): ";
}

TEST(VariantScreens, StatementShowsTheNumbersTheVariantAndItsRange) {
  // One numbered variant and one unnumbered problem, so that both branches of the check on the
  // variant's name are taken.
  for (const Problem& p : {VariantProblem(2), Problem{1000, 100, 70, 0}}) {
    const AnswerRange r = AdmissibleRange(p);
    // The four Backspaces in the script clear a refused entry of up to four digits; a five-digit
    // one would need a fifth.
    const std::string min = std::to_string(r.min);
    // Entry 3; one below the range is refused (the beep), the lowest admitted
    // answer starts the run.
    const ProblemRun run = RunFor(p, "Space Down Down Enter shot:stmt type:" + std::to_string(r.min - 1) +
                                  " Enter Backspace Backspace Backspace Backspace type:" + min +
                                  " Enter wait:20000 shot:run Space Esc");
    const pc::Shot& s = run.shot("stmt");
    // Right-aligns in five columns: 70 gets three spaces before it. More than five characters
    // would wrap the unsigned count and make the string constructor throw.
    const auto num = [](int v) {
      std::string t = std::to_string(v);
      return std::string(5 - t.size(), ' ') + t;
    };
    // rfind with position 0 tests for a prefix. Rows count from 1, and the box edge is part of the
    // text, so a shifted column fails too.
    EXPECT_EQ(s.Row(1).rfind(" h = " + num(p.height) + " м    │", 0), 0u) << s.Row(1);
    EXPECT_EQ(s.Row(2).rfind(" v = " + num(p.speed) + " м/с  │", 0), 0u) << s.Row(2);
    EXPECT_EQ(s.Row(3).rfind(" Є = " + num(p.angle) + " °    │", 0), 0u) << s.Row(3);
    const std::string name = "Вариант " + std::to_string(p.variant);
    // Lengths are in UTF-8 bytes on both sides, so the tail is cut correctly: "Вариант 2" is seven
    // two-byte letters, a space and a digit, 16 bytes.
    const std::string row1_end = s.Row(1).substr(s.Row(1).size() - name.size());
    if (p.variant != 0)
      EXPECT_EQ(row1_end, name);
    else
      EXPECT_EQ(s.Row(1).find("Вариант"), std::string::npos);
    EXPECT_NE(s.Row(18).find(RangePrompt(r)), std::string::npos) << s.Row(18);
    bool beeped = false;
    for (const auto& e : run.host->EventsOf("sound")) beeped |= e.hz == 800;
    EXPECT_TRUE(beeped);
    // Graphics mode shows that the lowest answer was accepted and the flight started.
    EXPECT_EQ(run.shot("run").mode, pc::VideoMode::Graphics);
  }
}

TEST(VariantScreens, MenuHintNamesTheExactAnswer) {
  for (const Problem& p : {kDefaultProblem, VariantProblem(500)}) {
    // The first entry is selected at the start, so three Downs reach the fourth. The closing
    // bracket in the expected hint keeps 3295 from matching a longer number.
    const ProblemRun run = RunFor(p, "Space Down Down Down shot:menu Esc");
    EXPECT_EQ(run.shot("menu").Row(25).rfind("  Сброс бомбы точно в цель (s=" +
                                                 std::to_string(RoundedAnswer(p)) + ")",
                                             0),
              0u);
  }
}

// With no picture file in the data folder the fixed problem's screen stays
// black, while a variant's sheet is drawn: white paper, the answer's frame.
TEST(VariantScreens, ExplanationIsDrawnForAVariantWithoutThePictureFile) {
  sim_fixture::ImageFolder no_picture;
  const std::string keys = "Space Down Down Down Down Enter wait:100 shot:sheet Space Esc";
  // Both runs share the folder and the script, so only the problem can account for the difference.
  const ProblemRun fixed = RunFor(kDefaultProblem, keys, no_picture.dir());
  EXPECT_EQ(fixed.shot("sheet").Index(0, 0), 0);
  // Index 0 alone does not prove black, since the palette could give that entry another colour.
  EXPECT_EQ(fixed.shot("sheet").palette[0], 0);
  const ProblemRun variant = RunFor(VariantProblem(7), keys, no_picture.dir());
  const pc::Shot& s = variant.shot("sheet");
  EXPECT_EQ(s.palette[kPaper], 63);
  // Counts the answer's colour in a block of 240 by 40 pixels. The low threshold of 100 out of
  // 9600 leaves room for small changes of layout.
  int answer_px = 0;
  for (int y = 400; y < 440; ++y)
    for (int x = 400; x < 640; ++x) answer_px += s.Index(x, y) == kAnswer;
  EXPECT_GT(answer_px, 100);
}

// A printed number with its decimals (decimal comma).
struct Shown {
  double value;
  // Digits after the comma; they decide how far the value may be from the exact one.
  int decimals;
};
// "3,1392" has six characters with the comma at index 1, so 6 - 1 - 1 = 4 decimals; "31250" has
// none. Pass a bare number: stod ignores trailing text, but it would be counted as decimals.
Shown Parse(std::string s) {
  const size_t comma = s.find(',');
  const int decimals = comma == std::string::npos ? 0 : int(s.size() - comma - 1);
  if (comma != std::string::npos) s[comma] = '.';
  return {std::stod(s), decimals};
}
void ExpectShows(const std::string& printed, double exact, const char* what) {
  const Shown sh = Parse(printed);
  // Allows half a unit of the last printed digit: 3185,5 may stand for 3185.525 because 0.025 is
  // below 0.05. The 1e-9 absorbs floating-point error at exact ties.
  EXPECT_LE(std::abs(sh.value - exact), 0.5 * std::pow(10.0, -sh.decimals) + 1e-9)
      << what << ": " << printed << " for " << exact;
}

TEST(VariantScreens, SheetResultsAgreeWithTheClosedForm) {
  // The fixed problem, both ends of the variant numbers, extreme mixes of height, speed and angle,
  // and one problem with numbers that are not round.
  std::vector<Problem> table = {kDefaultProblem, VariantProblem(1), VariantProblem(999),
                                Problem{1000, 100, 30, 0}, Problem{6000, 300, 70, 0},
                                Problem{1000, 300, 30, 0}, Problem{6000, 100, 70, 0},
                                Problem{3777, 187, 53, 0}};
  for (const Problem& p : table) {
    SCOPED_TRACE(std::to_string(p.height) + "/" + std::to_string(p.speed) + "/" +
                 std::to_string(p.angle));
    // The closed form worked out independently: the fall time is the positive
    // root of g t^2 / 2 + v sin(a) t - h = 0, and s = v cos(a) t.
    const double a = p.angle * M_PI / 180, v = p.speed, h = p.height, g = 9.81;
    // For 5000 m, 250 m/s and 45 degrees, v sin(a) is 176.78, the root is 359.65 and t is 18.64 s,
    // which gives s = 3295.4 m.
    const double t = (std::sqrt(std::pow(v * std::sin(a), 2) + 2 * g * h) - v * std::sin(a)) / g;
    const double s = v * std::cos(a) * t;
    const double a2 = std::pow(v * std::cos(a), 2), tan = std::tan(a);
    const SheetNumbers n = SheetNumbersOf(p);
    ExpectShows(n.v2cos2, a2, "v^2 cos^2");
    ExpectShows(n.tan, tan, "tan");
    ExpectShows(n.tan2, tan * tan, "tan^2");
    ExpectShows(n.two_gh, 2 * g * h, "2gh");
    ExpectShows(n.ratio, 2 * g * h / a2, "2gh/(v^2 cos^2)");
    ExpectShows(n.factor, a2 / g, "v^2 cos^2 / g");
    ExpectShows(n.root, std::sqrt(tan * tan + 2 * g * h / a2), "root");
    ExpectShows(n.bracket, std::sqrt(tan * tan + 2 * g * h / a2) - tan, "bracket");
    ExpectShows(n.fall_time, t, "fall time");
    ExpectShows(n.answer, s, "s");
    // The last step on the sheet, factor times bracket, gives the answer to
    // within the digits shown.
    const Shown f = Parse(n.factor), b = Parse(n.bracket);
    // The bound adds the rounding of each factor, scaled by the other, and half a metre. For the
    // fixed problem 3185.5 * 1.0345 = 3295.40 against 3295.43, with about 0.71 allowed. The
    // constants assume one decimal in the factor and four in the bracket; change them if the
    // sheet's digits change.
    EXPECT_LE(std::abs(f.value * b.value - s), 0.05 * b.value + 0.00005 * f.value + 0.5);
    // The substituted lines must repeat the very strings checked above, so a reader can follow
    // each number from one line to the next.
    for (const std::string* part : {&n.v2cos2, &n.tan, &n.ratio})
      EXPECT_NE(n.numbers1.find(*part), std::string::npos) << n.numbers1;
    for (const std::string* part : {&n.tan2, &n.ratio, &n.tan, &n.factor, &n.bracket})
      EXPECT_NE(n.numbers2.find(*part), std::string::npos) << n.numbers2;
    EXPECT_NE(n.given1.find("h = " + std::to_string(p.height) + " м"), std::string::npos);
    EXPECT_NE(n.given1.find("v = " + std::to_string(p.speed) + " м/с"), std::string::npos);
    EXPECT_NE(n.given2.find("α = " + std::to_string(p.angle) + "°"), std::string::npos);
  }
  // The fixed problem's lines as they stand in physics.pcx.
  const SheetNumbers d = SheetNumbersOf(kDefaultProblem);
  // Compared whole, because the searches above do not see order, signs or spacing.
  EXPECT_EQ(d.numbers1,
            "Здесь v²·cos²α = 31250 м²/с², tg α = 1, 2gh/(v²·cos²α) = 98100/31250 = 3,1392:");
  EXPECT_EQ(d.numbers2, "·(√[1 + 3,1392] - 1) м = 3185,5·(2,0345 - 1) м = 3185,5·1,0345 м.");
}

}  // namespace
}  // namespace divebomb
