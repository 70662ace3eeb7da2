// The summary of attempt logs: tallies per pupil and variant, the first hit,
// the closest answer, the teacher's numbers apart; each line counted as its
// flight, and lines that are malformed, forged or too long refused by name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "classkit/flight_probe.h"
#include "classkit/log_summary.h"
#include "sim/variant.h"
#include "test_support.h"

namespace divebomb {
namespace {

Attempt Flown(const Problem& p, int s) { return FlownAttempt(testing_support::TestPc::DataDir(), p, s); }

// A line as the lesson writes it: the attempt at s flown, with its pupil.
std::string Line(const Problem& p, int s, const std::string& pupil = "") {
  Attempt a = Flown(p, s);
  a.pupil = pupil;
  return AttemptJson(a, "2026-05-01T10:15:02+03:00") + "\n";
}

// A line as anyone can write it (the old log's fields, no pupil).
std::string Raw(const std::string& variant, int h, int v, int a, int s, const std::string& outcome,
                const std::string& off) {
  return "{\"variant\":" + variant + ",\"h_m\":" + std::to_string(h) + ",\"v_ms\":" +
         std::to_string(v) + ",\"alpha_deg\":" + std::to_string(a) + ",\"s_m\":" +
         std::to_string(s) + ",\"outcome\":\"" + outcome + "\",\"off_m\":" + off + "}\n";
}

TEST(LogSummary, TalliesPerPupilAndVariantWithTheirFlights) {
  const Problem one = VariantProblem(1);  // 5400/290/35: 4800 hits, 3000 misses
  const Problem teachers{.height = 5000, .speed = 290, .angle = 35};
  LogSummary sum;
  AddLog(sum, "a.jsonl", Line(one, 3000, "Аня") + Line(one, 4800, "Аня") + Line(one, 4800, "Борис"), Flown);
  AddLog(sum, "b.jsonl", Line(teachers, 3300, "Аня") + "\n" + Line(VariantProblem(2), 900, "Аня"), Flown);
  ASSERT_EQ(sum.problems.size(), 4u);
  EXPECT_EQ(sum.bad_lines, 0);
  EXPECT_EQ(sum.corrected, 0);
  const ProblemTally& anya = sum.problems.begin()->second;
  EXPECT_EQ(anya.pupil, "Аня");
  EXPECT_EQ(anya.variant, 1);
  EXPECT_EQ(anya.attempts, 2);
  EXPECT_EQ(anya.hits, 1);
  EXPECT_EQ(anya.first_hit, 2);
  EXPECT_EQ(anya.closest_s, 4800);
  EXPECT_DOUBLE_EQ(anya.closest_off, *Flown(one, 4800).off);
  EXPECT_FALSE(sum.problems.rbegin()->second.variant.has_value());  // the teacher's numbers last

  const std::string csv = SummaryText(sum, true, Lang::En);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "pupil,variant,h_m,v_ms,alpha_deg,attempts,hits,first_hit_attempt,closest_s_m,closest_off_m");
  EXPECT_NE(csv.find("\nБорис,1,5400,290,35,1,1,1,4800,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nАня,,5000,290,35,1,0,,3300,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\ntotal,,,,,5,3,,,\n"), std::string::npos) << csv;
  const std::string md = SummaryText(sum, false, Lang::En);
  EXPECT_EQ(md.rfind("| " + std::string(TextsFor(Lang::En).pupil_column) + " | N |", 0), 0u) << md;
  EXPECT_NE(md.find("| Аня | 5000/290/35 | 1 | 0 | — | 3300 |"), std::string::npos) << md;
  // Four rows, but three variants (1, 2 and the teacher's numbers): two
  // pupils' hits on variant 1 are one variant with a hit.
  EXPECT_NE(md.find("\nTotal: 5 attempts, 3 hits, variants with a hit: 2 of 3.\n"), std::string::npos) << md;
}

TEST(LogSummary, AnOldLogWithoutPupilsKeepsItsTable) {
  const Problem one = VariantProblem(1);
  LogSummary sum;
  AddLog(sum, "old.jsonl", Raw("1", 5400, 290, 35, 3000, "miss", "-1763.7") +
                               Raw("1", 5400, 290, 35, 4800, "hit", "36.3") +
                               Raw("1", 5400, 290, 35, 6000, "none", "null"),
         Flown);
  ASSERT_EQ(sum.problems.size(), 1u);
  EXPECT_FALSE(sum.has_pupils);
  const std::string csv = SummaryText(sum, true, Lang::En);
  char closest[32];
  std::snprintf(closest, sizeof closest, "%.1f", *Flown(one, 4800).off);
  EXPECT_EQ(csv, "variant,h_m,v_ms,alpha_deg,attempts,hits,first_hit_attempt,closest_s_m,closest_off_m\n"
                 "1,5400,290,35,3,1,2,4800," + std::string(closest) + "\n"
                 "total,,,,3,1,,,\n");
}

// Anyone can write a line: a "hit" counts only when its flight hits, and the
// landing counted is the flight's; numbers that do not fit are refused.
TEST(LogSummary, ForgedLinesCountAsTheirFlightsOrAreRefused) {
  LogSummary sum;
  AddLog(sum, "forged",
         Raw("1", 5400, 290, 35, 3000, "hit", "0.0") +           // a miss, said to be a hit
             Raw("1", 5400, 290, 35, 4800, "hit", "9000.0") +    // a hit, far off
             Raw("5000", 5400, 290, 35, 4800, "hit", "0.0") +    // no such variant
             Raw("null", 9999, 1, 35, 4800, "hit", "0.0") +      // h and v out of range
             Raw("1", 5000, 250, 45, 4800, "hit", "0.0") +       // not variant 1's numbers
             Raw("2147483648", 5400, 290, 35, 4800, "hit", "0.0") +
             Raw("1", 5400, 290, 35, 4800, "hit", "1e308") +
             Raw("1", 5400, 290, 35, 99999, "hit", "0.0") +      // s beyond the admitted
             Raw("-1", 5400, 290, 35, 4800, "hit", "0.0"),
         Flown);
  ASSERT_EQ(sum.problems.size(), 1u);
  const ProblemTally& t = sum.problems.begin()->second;
  EXPECT_EQ(t.attempts, 2);
  EXPECT_EQ(t.hits, 1);
  EXPECT_EQ(t.first_hit, 2);
  EXPECT_DOUBLE_EQ(t.closest_off, *Flown(VariantProblem(1), 4800).off);
  EXPECT_EQ(sum.corrected, 1);
  EXPECT_EQ(sum.bad_lines, 7);
  ASSERT_EQ(sum.bad_examples.size(), 5u);
  EXPECT_EQ(sum.bad_examples[0].rfind("forged:3: variant is not null or a whole number from 0 to 999", 0), 0u)
      << sum.bad_examples[0];
  EXPECT_EQ(sum.bad_examples[1].rfind("forged:4: h_m, v_ms or alpha_deg", 0), 0u) << sum.bad_examples[1];
  EXPECT_EQ(sum.bad_examples[2], "forged:5: h_m, v_ms and alpha_deg are not those of variant 1");
  EXPECT_EQ(sum.bad_examples[3].rfind("forged:6: variant", 0), 0u);
  EXPECT_EQ(sum.bad_examples[4].rfind("forged:7: off_m", 0), 0u);
}

TEST(LogSummary, MalformedLinesAreCountedAndSkipped) {
  const char* bad[] = {
      "not json",
      "[1,2]",
      "{\"variant\":1}",
      "{\"variant\":\"1\",\"h_m\":5400,\"v_ms\":290,\"alpha_deg\":35,\"s_m\":4800,\"outcome\":\"hit\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":5400,\"v_ms\":290,\"alpha_deg\":35,\"s_m\":4800,\"outcome\":\"won\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":5400.5,\"v_ms\":290,\"alpha_deg\":35,\"s_m\":4800,\"outcome\":\"hit\",\"off_m\":0}",
      "{\"variant\":1,\"h_m\":5400,\"v_ms\":290,\"alpha_deg\":35,\"s_m\":4800,\"outcome\":\"hit\",\"off_m\":0",
      "{\"variant\":1,\"h_m\":5400,\"v_ms\":290,\"alpha_deg\":35,\"s_m\":4800,\"outcome\":\"hit\",\"off_m\":0,"
      "\"pupil\":\"a\\u0007b\"}",
      "\x80\xff{}",
  };
  std::string text;
  for (const char* b : bad) text += std::string(b) + "\n";
  text += Line(VariantProblem(4), 1000);
  text += "{\"variant\":4,";  // a torn last line, with no line end
  LogSummary sum;
  AddLog(sum, "log", text, Flown);
  EXPECT_EQ(sum.bad_lines, 10);
  ASSERT_EQ(sum.bad_examples.size(), 5u);
  EXPECT_EQ(sum.bad_examples[0], "log:1: not a JSON object");
  EXPECT_EQ(sum.bad_examples[2].rfind("log:3: h_m, v_ms or alpha_deg", 0), 0u) << sum.bad_examples[2];
  ASSERT_EQ(sum.problems.size(), 1u);
  EXPECT_EQ(sum.problems.begin()->second.attempts, 1);
  EXPECT_NE(SummaryText(sum, false, Lang::Ru).find("Пропущено строк с ошибками: 10"),
            std::string::npos);
}

// A line longer than 64 KB is refused whole, and the next line still counts;
// NUL bytes are a bad line's, not the log's end.
TEST(LogSummary, OverlongLinesAndNulBytesSpoilOnlyTheirLine) {
  const std::string good = Line(VariantProblem(1), 4800);
  std::string text = std::string(20 << 20, '[') + "\n" + good + std::string("\0\0\0", 3) + "\n" + good;
  text += std::string(kAttemptLineMax, ' ') + good;  // exactly at the limit with its padding: too long
  LogSummary sum;
  std::istringstream in(text);
  AddLog(sum, "big", in, Flown);
  EXPECT_EQ(sum.problems.begin()->second.attempts, 2);
  EXPECT_EQ(sum.bad_lines, 3);
  ASSERT_FALSE(sum.bad_examples.empty());
  EXPECT_EQ(sum.bad_examples[0], "big:1: longer than 64 KB");
}

// What the writer writes the reader reads back: names with quotes, bars and
// backslashes, a test's line without the exact answer.
TEST(AttemptRecord, LinesRoundTrip) {
  Attempt a = Flown(VariantProblem(7), 3000);
  a.pupil = "О'Брайен \"Ника\" \\ | ок";
  a.exam = true;
  const std::string line = AttemptJson(a, "2026-05-01T10:15:02+03:00");
  EXPECT_EQ(line.find("exact_m"), std::string::npos) << line;
  std::string why;
  const std::optional<AttemptLine> back = ParseAttemptJson(line, why);
  ASSERT_TRUE(back) << why << ": " << line;
  EXPECT_EQ(back->attempt.pupil, a.pupil);
  EXPECT_TRUE(back->attempt.exam);
  EXPECT_EQ(back->attempt.problem.variant, 7);
  EXPECT_EQ(back->attempt.s, 3000);
  EXPECT_EQ(back->attempt.outcome, a.outcome);
  EXPECT_EQ(back->time, "2026-05-01T10:15:02+03:00");
  a.exam = false;
  EXPECT_NE(AttemptJson(a, "").find("\"exact_m\":"), std::string::npos);

  for (const char* name : {"", "   ", "a\tb", "\xD0", "x\xC2\x85y"}) EXPECT_FALSE(IsPupilName(name)) << name;
  EXPECT_TRUE(IsPupilName(std::string(kPupilNameMax, 'a')));
  EXPECT_FALSE(IsPupilName(std::string(kPupilNameMax + 1, 'a')));
  EXPECT_TRUE(IsPupilName("Ёжиков Фёдор"));
}

// A name with a bar or a comma stays one cell; a name that looks like a
// formula stays text in a spreadsheet.
TEST(LogSummary, PupilsNamesStayInTheirCells) {
  LogSummary sum;
  AddLog(sum, "log", Line(VariantProblem(1), 4800, "A|B \\") + Line(VariantProblem(1), 4800, "=1+2, \"x\""),
         Flown);
  const std::string md = SummaryText(sum, false, Lang::En);
  EXPECT_NE(md.find("\n| A\\|B \\\\ | 1 |"), std::string::npos) << md;
  const std::string csv = SummaryText(sum, true, Lang::En);
  EXPECT_NE(csv.find("\n\"'=1+2, \"\"x\"\"\",1,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace divebomb
