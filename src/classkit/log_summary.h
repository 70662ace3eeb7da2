// The summary of the lessons' attempt logs: per pupil and variant the attempts,
// the hits, the attempt that first hit and the closest answer; then the totals.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "classkit/class_texts.h"
#include "sim/attempt.h"

namespace divebomb {

// The attempts of one pupil (or of everyone without a name) at one problem:
// a numbered variant, or the teacher's numbers.
struct ProblemTally {
  std::string pupil;           // empty for the lines without a pupil
  std::optional<int> variant;  // nothing for the teacher's numbers
  int height = 0, speed = 0, angle = 0;
  int attempts = 0, hits = 0;
  int first_hit = 0;  // the attempt (from 1) that first hit; 0 if none did
  // The answer whose bomb came down nearest the target's mark.
  bool has_closest = false;
  int closest_s = 0;
  double closest_off = 0;
};

// Flies answer s of problem p as the lesson does: the outcome and the landing
// that the summary counts, whatever a line says.
using FlyAttempt = std::function<Attempt(const Problem& p, int s)>;

struct LogSummary {
  // Keyed by variant, then h/v/alpha, then pupil, so numbered variants come
  // first in order and the teacher's numbers after them.
  std::map<std::tuple<int, std::string, std::string>, ProblemTally> problems;
  bool has_pupils = false;  // some line names its pupil: the tables get a column
  int bad_lines = 0;
  std::vector<std::string> bad_examples;  // "NAME:LINE: reason", the first few
  int corrected = 0;  // lines whose outcome was not that of their flight
  // The flights already flown, by h, v, alpha and s.
  std::map<std::tuple<int, int, int, int>, Attempt> flown;
};

// Adds the lines of one log (its name for the reports of bad lines), read a
// line at a time: memory holds one line of at most kAttemptLineMax bytes. A
// line that ParseAttemptJson refuses is counted and skipped; blank lines are
// skipped. A flown line counts with the outcome and landing of its flight
// (fly), the logged ones are not trusted; a line cut short by a key ("none")
// counts as an attempt without a landing.
void AddLog(LogSummary& summary, const std::string& name, std::istream& in, const FlyAttempt& fly);
void AddLog(LogSummary& summary, const std::string& name, const std::string& text,
            const FlyAttempt& fly);

// The summary as a Markdown table in the language, or CSV, with the totals.
std::string SummaryText(const LogSummary& summary, bool csv, Lang lang);

}  // namespace divebomb
