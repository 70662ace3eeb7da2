// The lesson's own command-line options, taken out before the program reads
// the rest: the problem's numbers or a numbered variant, and the answer key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/problem.h"

namespace divebomb {

struct LessonOptions {
  Problem problem;  // the default problem unless an option chose another
  bool answer_key = false;
  int key_from = 0, key_to = 0;  // variants, 0 for the default problem
  bool csv = false;
  bool exam = false;         // --exam: the exact answer shows after the first hit
  bool ask_variant = false;  // --ask-variant: the card's number is asked first
  std::string log;           // --log FILE: one JSON line per flown answer; empty: none
  std::string pupil;         // --pupil NAME: the name in the log's lines; empty: none
  std::string error;  // non-empty when an option was malformed or out of range
  // Non-empty when the teacher's numbers leave no answer short of the hit
  // window that misses; the lesson still runs.
  std::string warning;
};

// Removes --height H, --speed V, --angle A, --variant N (0: the default
// problem), --exam, --ask-variant, --log FILE and --pupil NAME from args, wherever they stand
// before a "--"; with answer_key also --answer-key FROM-TO and
// --csv (which take none of the others). Values are whole numbers in their
// ranges; --variant excludes the other three; the error names the option and
// its range.
LessonOptions TakeLessonOptions(std::vector<std::string>& args, bool answer_key);

// A whole number of at most six digits, no sign, no blanks.
std::optional<int> WholeNumber(std::string_view s);

// The options' lines for a usage text.
const std::string& ProblemUsage();
extern const char kAnswerKeyUsage[];

}  // namespace divebomb
