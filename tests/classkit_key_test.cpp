// The teacher's answer key: its edge search against flying every admissible
// answer, the search on made-up landings, and the key's rows as text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "classkit/answer_key.h"
#include "classkit/flight_probe.h"
#include "classkit/key_table.h"
#include "sim/run_constants.h"
#include "sim/variant.h"
#include "test_support.h"

namespace divebomb {
namespace {

Landing FlyFresh(const Problem& p, int s) {
  return FlyOnFreshMachine(testing_support::TestPc::DataDir(), p, s);
}

// Every admissible answer flown: the hits must be exactly the key's window.
class KeyAgainstEveryAnswer : public ::testing::TestWithParam<int> {};

TEST_P(KeyAgainstEveryAnswer, WindowIsExactlyTheHits) {
  const AnswerKeyRow row = FindAnswerKey(GetParam(), FlyFresh);
  ASSERT_EQ(row.fault, "");
  int first = 0, last = 0, hits = 0;
  for (int s = row.range_min; s <= row.range_max; ++s) {
    const Outcome o = FlyFresh(row.problem, s).outcome;
    ASSERT_NE(o, Outcome::None) << "answer " << s;
    if (o != Outcome::Hit) continue;
    if (hits++ == 0) first = s;
    last = s;
  }
  EXPECT_EQ(row.hit_min, first);
  EXPECT_EQ(row.hit_max, last);
  EXPECT_EQ(hits, last - first + 1) << "the hits are one window";
  EXPECT_LT(row.flights, 40);
}

// The default problem, a low steep dive whose window is near the lowest
// answer, and a high fast one far into the answers.
INSTANTIATE_TEST_SUITE_P(Sample, KeyAgainstEveryAnswer, ::testing::Values(0, 2, 3));

// A made-up run: the bomb lands at slope * s + shift; a hit within the reach.
struct MadeUp {
  const char* what;
  Real slope, shift;
  int min_s, max_s;  // answers that give no outcome, when min_s <= max_s
  int hit_min, hit_max;
  bool fault;
};

TEST(KeySearch, EdgesOnMadeUpLandings) {
  const AnswerRange range = AdmissibleRange(kDefaultProblem);  // 700 to 6500
  const MadeUp cases[] = {
      {"the window inside the answers", 1, -2950, 1, 0, 2610, 3410, false},
      {"a landing that moves faster than s", 3.7, -12000, 1, 0, 3152, 3367, false},
      {"the window from the lowest answer", 0.15, -300, 1, 0, 700, 5066, false},
      {"the window to the highest answer", 0.15, -690, 1, 0, 2334, 6500, false},
      {"the exact answer misses", 1, 2000, 1, 0, 0, 0, true},
      {"the highest answers give no outcome", 1, -2950, 6400, 6500, 0, 0, true},
  };
  for (const MadeUp& c : cases) {
    SCOPED_TRACE(c.what);
    const FlyAnswer fly = [&](const Problem&, int s) {
      if (s >= c.min_s && s <= c.max_s) return Landing{Outcome::None, 0};
      const Real x = c.slope * s + c.shift;
      return Landing{std::abs(x - kHitCentre) <= kHitReach ? Outcome::Hit : Outcome::Miss, x};
    };
    const AnswerKeyRow row = FindAnswerKey(0, fly);
    EXPECT_EQ(row.range_min, range.min);
    EXPECT_EQ(!row.fault.empty(), c.fault) << row.fault;
    if (c.fault) continue;
    EXPECT_EQ(row.hit_min, c.hit_min);
    EXPECT_EQ(row.hit_max, c.hit_max);
  }
}

// A landing that is not a straight line still gives the right edges, by halving.
TEST(KeySearch, BentLandingStillFindsTheEdges) {
  const FlyAnswer fly = [](const Problem&, int s) {
    const Real x = s < 3295 ? 60 - std::pow(3295.0 - s, 1.5) : 60 + (s - 3295) * 0.01;
    return Landing{std::abs(x - kHitCentre) <= kHitReach ? Outcome::Hit : Outcome::Miss, x};
  };
  const AnswerKeyRow row = FindAnswerKey(0, fly);
  EXPECT_EQ(row.fault, "");
  EXPECT_EQ(row.hit_min, 3295 - 54);  // 54^1.5 < 400 < 55^1.5
  EXPECT_EQ(row.hit_max, 6500);
  EXPECT_LT(row.flights, 40);
}

TEST(KeyTable, RowsSayHowToStartTheirVariant) {
  AnswerKeyRow r;
  r.n = 7;
  r.problem = VariantProblem(7);
  r.exact = 1234.56;
  r.range_min = 100;
  r.range_max = 6500;
  r.hit_min = 850;
  r.hit_max = 1649;
  const Problem& p = r.problem;
  const std::string numbers = std::to_string(p.height) + "," + std::to_string(p.speed) + "," +
                              std::to_string(p.angle);
  EXPECT_EQ(KeyHeader(true, Lang::Ru),
            "variant,h_m,v_ms,alpha_deg,s_m,admissible_min_m,admissible_max_m,hit_min_m,"
            "hit_max_m,command,web\n");
  EXPECT_EQ(KeyLine(r, true),
            "7," + numbers + ",1234.6,100,6500,850,1649,divebomb --variant 7,?variant=7\n");
  const std::string md = KeyLine(r, false);
  EXPECT_NE(md.find("| 1234,6 | 100–6500 | 850–1649 | `divebomb --variant 7`, `?variant=7` |"),
            std::string::npos)
      << md;
  EXPECT_NE(KeyHeader(false, Lang::En).find("hit window, m"), std::string::npos);
  EXPECT_NE(KeyHeader(false, Lang::Ru).find("попадание, м"), std::string::npos);
}

}  // namespace
}  // namespace divebomb
