// divebomb-class key: the answer key of a run of variants, row by row as each
// is found, on standard output.
#include <cstdio>

#include "classkit/checked_stdout.h"
#include "classkit/class_commands.h"
#include "classkit/key_table.h"

namespace divebomb {

namespace {

AnswerKeyRow KeyRow(int n, const std::string& data_dir, bool& faults) {
  AnswerKeyRow row = FindAnswerKey(
      n, [&](const Problem& p, int s) { return FlyOnFreshMachine(data_dir, p, s); });
  if (!row.fault.empty()) {
    std::fprintf(stderr, "variant %d: %s\n", n, row.fault.c_str());
    faults = true;
  }
  return row;
}

}  // namespace

std::vector<AnswerKeyRow> KeyRows(int from, int to, const std::string& data_dir, bool& faults) {
  std::vector<AnswerKeyRow> rows;
  for (int n = from; n <= to; ++n) rows.push_back(KeyRow(n, data_dir, faults));
  return rows;
}

int KeyCommand(const ClassArgs& a, const std::string& data_dir) {
  bool faults = false;
  std::fputs(KeyHeader(a.csv, a.lang).c_str(), stdout);
  for (int n = a.from; n <= a.to; ++n) {
    std::fputs(KeyLine(KeyRow(n, data_dir, faults), a.csv).c_str(), stdout);
    // Each row as it is found; a stream that takes no more ends the work.
    if (!FlushStdout("divebomb-class")) return 1;
  }
  const bool written = CloseStdout("divebomb-class");
  return faults || !written ? 1 : 0;
}

}  // namespace divebomb
