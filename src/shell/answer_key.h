// The teacher's answer key: for each variant its numbers, the exact answer, the
// admissible answers and the hit window found by flying every admissible answer.
#pragma once

#include <functional>
#include <string>

#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

// Runs body on a fresh machine from the host: bound, with the data folder, no
// key script and no end for idling.
using FreshMachine = std::function<void(const std::function<void()>& body)>;

struct AnswerKeyRow {
  Problem problem;
  Real exact = 0;            // the closed form, metres
  int range_min = 0, range_max = 0;  // admissible answers
  int hit_min = 0, hit_max = 0;      // the first and last answer that hit; 0 if none
  int hits = 0, misses = 0, incomplete = 0;  // flights by outcome
  bool window_whole = true;  // every answer from hit_min to hit_max hits
};

// Flies every admissible answer of the problem, each to its outcome.
AnswerKeyRow FlyAnswerKey(const Problem& p, const FreshMachine& fresh);

// Variant n of the key: 0 is the default problem.
Problem KeyProblem(int n);

// The key's header lines, a Markdown table's or CSV's.
std::string AnswerKeyHeader(bool csv);
// Row n of the key, with its line end.
std::string AnswerKeyLine(int n, const AnswerKeyRow& row, bool csv);
// What is wrong with a row: flights without an outcome, a broken hit window or
// one without the exact answer; empty when nothing is.
std::string AnswerKeyFault(int n, const AnswerKeyRow& row);

}  // namespace divebomb
