// The lesson's own options as the program takes them: the problem's numbers
// or a numbered variant, the test mode, the attempt log and the answer key.
#pragma once

#include <string>

#include "shell/command_line.h"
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
  // Non-empty when the teacher's numbers leave no answer short of the hit
  // window that misses; the lesson still runs.
  std::string warning;
};

// The lesson's options of a command line read without refusal (which the
// option table's exclusions have checked): the problem of --height, --speed
// and --angle, or of --variant (0 is the default problem).
LessonOptions LessonOptionsOf(const CommandLine& cl);

}  // namespace divebomb
