// divebomb-class worksheet and summary: the cards written to DIR/worksheet.html,
// and the logs' summary on standard output.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "classkit/checked_stdout.h"
#include "classkit/class_commands.h"
#include "classkit/flight_probe.h"
#include "classkit/log_summary.h"
#include "classkit/worksheet.h"
#include "hosts/common/file_writer.h"

namespace divebomb {

// Carries out two commands, with results on standard output, complaints on standard error and 0 or
// 1 as the exit status. The worksheet goes from key rows to a page built whole in memory, then to
// the file writer, and its path is printed last. The summary adds one log after another to a
// single LogSummary; a log that cannot be read is reported and passed over, and the others still
// count. Both end with CloseStdout, whose failure also gives 1.
int WorksheetCommand(const ClassArgs& a, const std::string& data_dir) {
  bool faults = false;
  const std::vector<AnswerKeyRow> rows = KeyRows(a.from, a.to, data_dir, faults);
  // Stops before the folder is made, so faulty rows leave nothing on the disk.
  if (faults) return 1;
  std::error_code ec;
  std::filesystem::create_directories(a.out, ec);
  // The error code is tested, not the returned bool, which is also false when the folder already
  // exists.
  if (ec) {
    std::fprintf(stderr, "divebomb-class: %s: %s\n", a.out.c_str(), ec.message().c_str());
    return 1;
  }
  const std::string path = (std::filesystem::path(a.out) / "worksheet.html").string();
  // The values are matched by position, so they must keep the field order of WorksheetOptions.
  const std::string html = WorksheetHtml(rows, {a.lang, a.url, a.per_page, a.exam});
  const pc::WriteError error = pc::WriteWholeFile(path, html.data(), html.size());
  if (error) {
    std::fprintf(stderr, "divebomb-class: %s\n", error.message.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return CloseStdout("divebomb-class") ? 0 : 1;
}

namespace {

// Why the log at name cannot be read, or empty: only a regular file is read
// (a device such as /dev/zero never ends, a named pipe may never answer).
std::string UnreadableLog(const std::string& name) {
  std::error_code ec;
  // This follows symbolic links, so a link to a regular file is accepted.
  const std::filesystem::file_status st = std::filesystem::status(name, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_regular_file(st)) return "not a regular file";
  return {};
}

}  // namespace

int SummaryCommand(const ClassArgs& a, const std::string& data_dir) {
  LogSummary summary;
  bool unreadable = false;
  const FlyAttempt fly = [&](const Problem& p, int s) { return FlownAttempt(data_dir, p, s); };
  for (const std::string& name : a.logs) {
    std::string why = UnreadableLog(name);
    std::ifstream in;
    if (why.empty()) {
      in.open(name, std::ios::binary);
      if (!in) why = "cannot open it";
    }
    if (why.empty()) AddLog(summary, name, in, fly);
    // Reaching the end sets the eof and fail bits but not bad, so this catches real read errors
    // only. What AddLog had counted before the error stays in the summary.
    if (why.empty() && in.bad()) why = "a read failed";
    if (!why.empty()) {
      std::fprintf(stderr, "divebomb-class: cannot read %s: %s\n", name.c_str(), why.c_str());
      unreadable = true;
    }
  }
  for (const std::string& bad : summary.bad_examples)
    std::fprintf(stderr, "divebomb-class: skipped %s\n", bad.c_str());
  // The total is worth a line only when more lines were bad than the examples quoted above.
  if (summary.bad_lines > int(summary.bad_examples.size()))
    std::fprintf(stderr, "divebomb-class: %d malformed lines skipped in all\n", summary.bad_lines);
  if (summary.corrected > 0)
    std::fprintf(stderr,
                 "divebomb-class: %d lines gave another outcome than their flight; the flight's "
                 "is counted\n",
                 summary.corrected);
  std::fputs(SummaryText(summary, a.csv, a.lang).c_str(), stdout);
  // CloseStdout stands first so that it runs even when a log was unreadable. Malformed or
  // corrected lines alone leave the status 0.
  return CloseStdout("divebomb-class") && !unreadable ? 0 : 1;
}

}  // namespace divebomb
