// divebomb-class worksheet and summary: the cards written to DIR/worksheet.html,
// and the logs' summary on standard output.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "classkit/checked_stdout.h"
#include "classkit/class_commands.h"
#include "classkit/log_summary.h"
#include "classkit/worksheet.h"
#include "hosts/common/file_writer.h"

namespace divebomb {

// All rows are found before anything is written, so one faulty variant leaves no worksheet;
// KeyRows has already printed the reason.
int WorksheetCommand(const ClassArgs& a, const std::string& data_dir) {
  bool faults = false;
  const std::vector<AnswerKeyRow> rows = KeyRows(a.from, a.to, data_dir, faults);
  if (faults) return 1;
  std::error_code ec;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(a.out, ec);
  if (ec) {
    std::fprintf(stderr, "divebomb-class: %s: %s\n", a.out.c_str(), ec.message().c_str());
    return 1;
  }
  const std::string path = (std::filesystem::path(a.out) / "worksheet.html").string();
  const std::string html = WorksheetHtml(rows, {a.lang, a.url, a.per_page});
  const pc::WriteError error = pc::WriteWholeFile(path, html.data(), html.size());
  if (error) {
    std::fprintf(stderr, "divebomb-class: %s\n", error.message.c_str());
    return 1;
  }
  // The path is printed only once the file is written. If the printing fails, the exit code is 1
  // although the worksheet is there.
  std::printf("%s\n", path.c_str());
  return CloseStdout("divebomb-class") ? 0 : 1;
}

// An unreadable log is reported and passed over: the others are still summed up and printed, but
// the exit code is 1.
int SummaryCommand(const ClassArgs& a) {
  LogSummary summary;
  bool unreadable = false;
  for (const std::string& name : a.logs) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Opening a directory can succeed on Linux, hence the separate test. An empty log passes and
    // adds nothing.
    if (!in || in.bad() || std::filesystem::is_directory(name)) {
      std::fprintf(stderr, "divebomb-class: cannot read %s\n", name.c_str());
      unreadable = true;
      continue;
    }
    AddLog(summary, name, text.str());
  }
  // Reports go to standard error, so that standard output holds the summary alone.
  for (const std::string& bad : summary.bad_examples)
    std::fprintf(stderr, "divebomb-class: skipped %s\n", bad.c_str());
  // With eight bad lines five are shown and this gives the full count; with five or fewer the
  // examples say it all.
  if (summary.bad_lines > int(summary.bad_examples.size()))
    std::fprintf(stderr, "divebomb-class: %d malformed lines skipped in all\n", summary.bad_lines);
  std::fputs(SummaryText(summary, a.csv, a.lang).c_str(), stdout);
  // CloseStdout stands first, so the output is flushed and checked even when a log was unreadable.
  return CloseStdout("divebomb-class") && !unreadable ? 0 : 1;
}

}  // namespace divebomb
