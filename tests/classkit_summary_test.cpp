// The summary of attempt logs: tallies per variant, the first hit, the closest
// answer, the teacher's numbers apart, and malformed lines counted, not fatal.
#include <gtest/gtest.h>

#include <string>

#include "classkit/log_summary.h"

namespace divebomb {
namespace {

// Builds log lines as JSON text, feeds them to AddLog and checks both the tallies and the tables
// that SummaryText makes of them. AddLog adds to the LogSummary it is given, so several logs can
// be gathered by calling it repeatedly before the summary is printed. The variant and the offset
// are passed as ready JSON text, which lets a test write null for either.
std::string Line(const std::string& variant, int s, const std::string& outcome,
                 const std::string& off, int h = 5400) {
  return "{\"time\":\"2026-05-01T10:15:02+03:00\",\"variant\":" + variant + ",\"h_m\":" +
         std::to_string(h) + ",\"v_ms\":290,\"alpha_deg\":35,\"s_m\":" + std::to_string(s) +
         ",\"exact_m\":4823.7,\"outcome\":\"" + outcome + "\",\"off_m\":" + off + "}\n";
}

TEST(LogSummary, TalliesPerVariantAndTotals) {
  LogSummary sum;
  AddLog(sum, "a.jsonl",
         Line("1", 3000, "miss", "-1763.7") + Line("1", 4700, "hit", "-63.7") +
             Line("1", 4800, "hit", "36.3") + Line("1", 6000, "none", "null"));
  // The second log brings a problem without a variant number, an empty line and variant 2. The
  // empty line is not counted as bad, as the zero further down shows.
  AddLog(sum, "b.jsonl", Line("null", 3300, "miss", "-500.0", 5000) + "\n" + Line("2", 900, "miss", "-440.0"));
  // Stops the test if the tallies are not there, because begin() and rbegin() are dereferenced
  // next.
  ASSERT_EQ(sum.problems.size(), 3u);
  const ProblemTally& one = sum.problems.begin()->second;
  EXPECT_EQ(one.variant, 1);
  // The flight with outcome "none" and a null offset still counts as an attempt.
  EXPECT_EQ(one.attempts, 4);
  EXPECT_EQ(one.hits, 2);
  EXPECT_EQ(one.first_hit, 2);
  // Closeness goes by the size of the offset without its sign: 36.3 beats -63.7, and the null
  // offset does not compete.
  EXPECT_EQ(one.closest_s, 4800);
  EXPECT_DOUBLE_EQ(one.closest_off, 36.3);
  // The problem without a variant sorts after the numbered ones, although its line was read before
  // that of variant 2.
  const ProblemTally& teachers = sum.problems.rbegin()->second;
  EXPECT_FALSE(teachers.variant.has_value());
  EXPECT_EQ(teachers.height, 5000);
  EXPECT_EQ(sum.bad_lines, 0);

  // A missing variant and a first hit that never came are left as empty fields, so the columns
  // stay in place.
  const std::string csv = SummaryText(sum, true, Lang::En);
  EXPECT_EQ(csv,
            "variant,h_m,v_ms,alpha_deg,attempts,hits,first_hit_attempt,closest_s_m,closest_off_m\n"
            "1,5400,290,35,4,2,2,4800,36.3\n"
            "2,5400,290,35,1,0,,900,-440.0\n"
            ",5000,290,35,1,0,,3300,-500.0\n"
            "total,,,,6,2,,,\n");
  const std::string md = SummaryText(sum, false, Lang::En);
  EXPECT_NE(md.find("| 5000/290/35 | 1 | 0 | — | 3300 | -500.0 |"), std::string::npos) << md;
  // The teacher's problem is counted in the 3; only variant 1 was hit.
  EXPECT_NE(md.find("Total: 6 attempts, 2 hits, variants with a hit: 1 of 3."), std::string::npos);
}

TEST(LogSummary, MalformedLinesAreCountedAndSkipped) {
  // Text that is no JSON, a wrong top-level type, missing fields, a string for a number, an
  // unknown outcome, a fractional height, a lost closing brace and invalid bytes.
  const char* bad[] = {
      "not json",
      "[1,2]",
      "{\"variant\":1}",
      "{\"variant\":\"1\",\"h_m\":1,\"v_ms\":1,\"alpha_deg\":1,\"s_m\":1,\"outcome\":\"hit\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":1,\"v_ms\":1,\"alpha_deg\":1,\"s_m\":1,\"outcome\":\"won\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":1.5,\"v_ms\":1,\"alpha_deg\":1,\"s_m\":1,\"outcome\":\"hit\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":1,\"v_ms\":1,\"alpha_deg\":1,\"s_m\":1,\"outcome\":\"hit\",\"off_m\":0",
      "\x80\xff{}",
  };
  std::string text;
  for (const char* b : bad) text += std::string(b) + "\n";
  text += Line("4", 1000, "hit", "12.0");
  text += "{\"variant\":4,";  // a torn last line, with no line end
  LogSummary sum;
  AddLog(sum, "log", text);
  // The eight lines of the table and the torn one at the end.
  EXPECT_EQ(sum.bad_lines, 9);
  // The count goes on to 9, but only five examples are kept.
  ASSERT_EQ(sum.bad_examples.size(), 5u);
  EXPECT_EQ(sum.bad_examples[0], "log:1: not a JSON object");
  EXPECT_EQ(sum.bad_examples[2], "log:3: a field is missing or of the wrong type");
  // A rejected line leaves no tally behind: the one entry comes from the good line.
  ASSERT_EQ(sum.problems.size(), 1u);
  EXPECT_EQ(sum.problems.begin()->second.hits, 1);
  EXPECT_NE(SummaryText(sum, false, Lang::Ru).find("Пропущено строк с ошибками: 9"),
            std::string::npos);
}

}  // namespace
}  // namespace divebomb
