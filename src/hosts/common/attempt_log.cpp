// The attempt log's file: lines appended with O_APPEND, each in one write(2),
// so several lessons can share one file without losing or tearing a line.
#include "hosts/common/attempt_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pc {

AttemptLogFile::AttemptLogFile(const std::string& path, const char* program)
    : path_(path), program_(program) {
  // O_NONBLOCK: a named pipe in the log's place is never waited on.
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd_ < 0) {
    std::fprintf(stderr, "%s: cannot open the log %s: %s; the lesson goes on without it\n",
                 program_, path_.c_str(), std::strerror(errno));
    reported_ = true;
  }
}

AttemptLogFile::~AttemptLogFile() {
  if (fd_ >= 0) ::close(fd_);
}

void AttemptLogFile::Append(const std::string& line) {
  if (fd_ < 0) return;
  // One write: with O_APPEND the kernel puts the whole line at the end of the
  // file at once. A line is never split over several writes, which others'
  // lines could come between.
  ssize_t k;
  do {
    k = ::write(fd_, line.data(), line.size());
  } while (k < 0 && errno == EINTR);
  if (k == ssize_t(line.size()) || reported_) return;
  std::fprintf(stderr, "%s: cannot write the log %s: %s\n", program_, path_.c_str(),
               k < 0 ? std::strerror(errno) : "short write");
  reported_ = true;
}

std::string IsoLocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char date[32], zone[16];
  if (std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local) == 0 ||
      std::strftime(zone, sizeof zone, "%z", &local) != 5)
    return "";
  // strftime's zone is +0300; ISO 8601's extended form is +03:00.
  return std::string(date) + std::string(zone, 3) + ":" + std::string(zone + 3, 2);
}

}  // namespace pc
