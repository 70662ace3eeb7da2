// The summary of the lessons' attempt logs: per variant the attempts, the hits,
// the attempt that first hit and the closest answer; then the class's totals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classkit/class_texts.h"

namespace divebomb {

// The attempts at one problem: a numbered variant, or the teacher's numbers.
struct ProblemTally {
  std::optional<int> variant;  // nothing for the teacher's numbers
  int height = 0, speed = 0, angle = 0;
  int attempts = 0, hits = 0;
  int first_hit = 0;  // the attempt (from 1) that first hit; 0 if none did
  // The answer whose bomb came down nearest the target's mark.
  bool has_closest = false;
  int closest_s = 0;
  double closest_off = 0;
};

struct LogSummary {
  // Keyed by variant, then h, v and alpha, so numbered variants come first in
  // order and the teacher's numbers after them.
  std::map<std::pair<int, std::string>, ProblemTally> problems;
  int bad_lines = 0;
  std::vector<std::string> bad_examples;  // "NAME:LINE: reason", the first few
};

// Adds the lines of one log (its name for the reports of bad lines). A line
// that is not one JSON object with the log's fields is counted and skipped;
// blank lines are skipped.
void AddLog(LogSummary& summary, const std::string& name, const std::string& text);

// The summary as a Markdown table in the language, or CSV, with the totals.
std::string SummaryText(const LogSummary& summary, bool csv, Lang lang);

}  // namespace divebomb
