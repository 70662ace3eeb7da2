// Standard output's end for commands that print results: flushed and closed,
// so that a full disk or a closed pipe is an error and not a silent loss.
#include "classkit/checked_stdout.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace divebomb {

namespace {

void Report(const char* program, int e) {
  std::fprintf(stderr, "%s: cannot write standard output: %s\n", program,
               e ? std::strerror(e) : "write error");
}

}  // namespace

bool FlushStdout(const char* program) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  Report(program, errno);
  return false;
}

bool CloseStdout(const char* program) {
  errno = 0;
  const bool failed_before = std::ferror(stdout) != 0;
  const bool flush_failed = std::fflush(stdout) != 0;
  const int flush_errno = errno;
  const bool close_failed = std::fclose(stdout) != 0;
  if (!failed_before && !flush_failed && !close_failed) return true;
  Report(program, flush_errno ? flush_errno : errno);
  return false;
}

}  // namespace divebomb
