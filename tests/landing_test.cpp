// Where the bomb lands, told alike everywhere: the free fall continued to the
// ground, and for every variant the words, the log and the telemetry against
// the closed form; the class summary's closest answer from the lessons' logs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "classkit/answer_key.h"
#include "classkit/flight_probe.h"
#include "classkit/log_summary.h"
#include "hosts/headless/headless_main.h"
#include "pc/machine.h"
#include <nlohmann/json.hpp>
#include "shell/lab_forwarder.h"
#include "shell/program.h"
#include "sim/landing.h"
#include "sim/variant.h"
#include "test_support.h"

namespace divebomb {
namespace {

namespace fs = std::filesystem;

TEST(Landing, FreeFallContinuedToTheGround) {
  struct Case {
    const char* name;
    PhysVec at, v;
    double x, time, vy;
  };
  const double g = kGravity;
  const double fall = std::sqrt(400 + 2 * g * 105), rise = std::sqrt(900 + 2 * g * 10);
  const Case cases[] = {
      // Dropped from 4.905 m at rest: one second to the ground, 9.81 m/s then.
      {"at rest", {10, g / 2}, {0, 0}, 10, 1, -g},
      // Falling at 20 m/s from 105 m: 105 - 20 t - g t^2 / 2 = 0.
      {"falling", {100, 105}, {250, -20}, 100 + 250 * (fall - 20) / g, (fall - 20) / g, -fall},
      // Rising at 30 m/s from 10 m goes up first and comes down past its start.
      {"rising", {0, 10}, {5, 30}, 5 * (30 + rise) / g, (30 + rise) / g, -rise},
      // On the ground or below it: where it is, at once.
      {"on the ground", {7, 0}, {3, -4}, 7, 0, -4},
      {"below", {7, -2}, {3, -4}, 7, 0, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LandingPoint l = LandingFrom(2.5, c.at, c.v, 40);
    EXPECT_NEAR(l.position.x, c.x, 1e-9);
    EXPECT_EQ(l.position.y, 0);
    EXPECT_NEAR(l.time, 2.5 + c.time, 1e-9);
    EXPECT_EQ(l.velocity.x, c.v.x);
    EXPECT_NEAR(l.velocity.y, c.vy, 1e-9);
    EXPECT_NEAR(l.miss, c.x - 40, 1e-9);
  }
  for (const auto& [miss, on] : {std::pair{0.0, true}, {0.49, true}, {-0.4999, true}, {0.5, false},
                                 {-0.5, false}, {3.0, false}})
    EXPECT_EQ(OnTarget(miss), on) << miss;
}

// One flight of the answer s on the headless runner, as divebomb-headless
// --describe --telemetry --log would record it.
struct Told {
  std::string outcome_words;  // the urgent line of the description
  std::string log_line;       // the attempt's JSON line
  std::string landing_row;    // the telemetry's "landing" row
  bool told_before_prompt = false;  // the attempt came before the closing prompt
};

Told FlyTold(const Problem& p, int s) {
  const fs::path dir = fs::temp_directory_path();
  const std::string tag = std::to_string(getpid());
  const fs::path describe = dir / ("divebomb_landing_" + tag + ".jsonl");
  const fs::path telemetry = dir / ("divebomb_landing_" + tag + ".csv");
  LessonOptions o;
  o.problem = p;
  Told told;
  LessonListeners listeners;
  listeners.attempt = [&](const Attempt& a) {
    told.log_line = AttemptJson(a, "T");
    // The outcome is the last thing the screen has told: no "Нажмите [ПРОБЕЛ]" yet.
    const auto& notes = pc::machine().notes.lines;
    told.told_before_prompt = !notes.empty() && notes.back().urgent;
  };
  std::vector<std::string> args = {"divebomb-headless", "--data", testing_support::TestPc::DataDir(),
                                   "--describe", describe.string(), "--telemetry", telemetry.string(),
                                   "--keys",
                                   "Space Down Down Enter type:" + std::to_string(s) +
                                       " Enter wait:40000 Space Esc"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  const pc::LabProgramEntry program = [&](const std::vector<std::string>& a, pc::LabSink& lab) {
    LabForwarder forwarder(lab);
    listeners.flight = &forwarder;
    return ProgramMainWith(o, listeners, a);
  };
  EXPECT_EQ(pc::HeadlessMain(int(argv.size()), argv.data(), program), 0);
  std::ifstream d(describe);
  for (std::string l; std::getline(d, l);) {
    const nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
    if (j.is_object() && j.value("urgent", false)) told.outcome_words = j.value("say", "");
  }
  std::ifstream t(telemetry);
  for (std::string l; std::getline(t, l);)
    if (l.find(",landing,") != std::string::npos) told.landing_row = l;
  d.close();  // Windows removes no file that is open
  t.close();
  fs::remove(describe);
  fs::remove(telemetry);
  return told;
}

// The words the pupil is told for an answer s whose bomb lands `miss` from the target.
std::string Expected(int s, long rounded_miss) {
  const std::string head = "При s = " + std::to_string(s) + " м бомба упала ";
  if (rounded_miss == 0) return head + "точно в цель.";
  return head + "в " + std::to_string(std::labs(rounded_miss)) +
         (rounded_miss < 0 ? " м до цели." : " м за целью.");
}

// Every variant's exact answer is told "on the target" in the words, the log
// and the telemetry, against the closed form; on every fifth variant 300 m
// more is told 300 m short (300 m less, 300 m long, where 300 m more is not
// admitted). In four parts of 250 variants, which CTest runs side by side.
class EveryVariant : public testing::TestWithParam<int> {};

TEST_P(EveryVariant, IsToldWhereTheClosedFormLandsIt) {
  for (int n = GetParam(); n < GetParam() + 250 && n <= kVariantMax; ++n) {
    const Problem p = KeyProblem(n);
    const double exact = ExactAnswer(p);
    const AnswerRange range = AdmissibleRange(p);
    const int s0 = RoundedAnswer(p);
    std::vector<int> answers{s0};
    if (n % 5 == 0) answers.push_back(s0 + 300 <= range.max ? s0 + 300 : s0 - 300);
    for (const int s : answers) {
      SCOPED_TRACE("variant " + std::to_string(n) + ", s = " + std::to_string(s));
      const Told told = FlyTold(p, s);
      const double miss = exact - s;  // the closed form's landing less the target
      EXPECT_NE(told.outcome_words.find(Expected(s, std::lround(miss))), std::string::npos)
          << told.outcome_words;
      const nlohmann::json log = nlohmann::json::parse(told.log_line, nullptr, false);
      ASSERT_TRUE(log.is_object() && log["off_m"].is_number()) << told.log_line;
      EXPECT_NEAR(log["off_m"].get<double>(), -miss, 0.05 + 1e-9);  // positive: short
      double t = 0, x = 0, y = 0, vx = 0, vy = 0;
      ASSERT_EQ(std::sscanf(told.landing_row.c_str(), "%lf,landing,%lf,%lf,%lf,%lf", &t, &x, &y, &vx, &vy), 5)
          << told.landing_row;
      EXPECT_NEAR(x, exact, 5e-4);
      EXPECT_EQ(y, 0);
      const double a = AngleRadians(p);
      EXPECT_NEAR(vx, p.speed * std::cos(a), 5e-4);
      // The speed at the ground from the energy: v^2 + 2 g h.
      EXPECT_NEAR(std::hypot(vx, vy), std::sqrt(double(p.speed) * p.speed + 2 * kGravity * p.height), 1e-2);
      if (s != s0) {
        EXPECT_NE(told.outcome_words.find(Expected(s, s > s0 ? -300 : 300)), std::string::npos)
            << told.outcome_words;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Landing, EveryVariant, testing::Values(0, 250, 500, 750));

// The summary's closest answer is the one whose bomb came down nearest the
// target: on variant 653 the exact 946, not 1001 (which the ground test's
// point, short of the landing, once made look closer).
// The attempt is logged when the outcome is known, before the closing prompt:
// a pupil who closes the page at the result keeps it.
TEST(Landing, TheAttemptIsReportedAtTheOutcomeNotAtSpace) {
  const Told told = FlyTold(KeyProblem(0), 1000);
  EXPECT_NE(told.log_line.find("\"outcome\":\"miss\""), std::string::npos) << told.log_line;
  EXPECT_TRUE(told.told_before_prompt);
}

TEST(Landing, TheSummarysClosestAnswerLandsNearestTheTarget) {
  const Problem p = VariantProblem(653);
  ASSERT_EQ(RoundedAnswer(p), 946);
  std::string log;
  for (const int s : {1001, 946, 900}) log += FlyTold(p, s).log_line + "\n";
  LogSummary sum;
  AddLog(sum, "room.jsonl", log,
         [](const Problem& q, int s) { return FlownAttempt(testing_support::TestPc::DataDir(), q, s); });
  ASSERT_EQ(sum.problems.size(), 1u);
  const ProblemTally& t = sum.problems.begin()->second;
  EXPECT_EQ(t.attempts, 3);
  EXPECT_EQ(t.closest_s, 946);
  EXPECT_NEAR(t.closest_off, 946 - ExactAnswer(p), 0.05 + 1e-9);
}

}  // namespace
}  // namespace divebomb
