// The attempt log's file: lines appended with O_APPEND, each in one write(2),
// so several lessons can share one file without losing or tearing a line.
#include "hosts/common/attempt_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pc {

AttemptLogFile::AttemptLogFile(const std::string& path, const char* program)
    : path_(path), program_(program) {
  // O_NOFOLLOW: a link at the name never sends the lines to another file.
  // O_NONBLOCK: a named pipe in the log's place is never waited on.
  // Read too, for the look at the last byte; write only where reading is not
  // allowed.
  const int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
  fd_ = ::open(path.c_str(), O_RDWR | flags, 0666);
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(path.c_str(), O_WRONLY | flags, 0666);
  const char* why = nullptr;
  struct stat st {};
  if (fd_ < 0) {
    why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
  } else if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
    ::close(fd_);
    fd_ = -1;
  }
  if (why) {
    std::fprintf(stderr, "%s: cannot open the log %s: %s; the lesson goes on without it\n",
                 program_, path_.c_str(), why);
    reported_ = true;
  }
}

AttemptLogFile::~AttemptLogFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool AttemptLogFile::EndsWithLineEnd() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || st.st_size == 0) return true;
  char last = '\n';
  return ::pread(fd_, &last, 1, st.st_size - 1) != 1 || last == '\n';
}

void AttemptLogFile::Append(const std::string& line) {
  if (fd_ < 0) return;
  // One write: with O_APPEND the kernel puts the whole line at the end of the
  // file at once. A line is never split over several writes, which others'
  // lines could come between. Another lesson may append between the look at
  // the last byte and the write: then the line end only makes a blank line,
  // which the readers skip.
  const std::string out = EndsWithLineEnd() ? line : "\n" + line;
  ssize_t k;
  do {
    k = ::write(fd_, out.data(), out.size());
  } while (k < 0 && errno == EINTR);
  if (k == ssize_t(out.size()) || reported_) return;
  std::fprintf(stderr, "%s: cannot write the log %s: %s\n", program_, path_.c_str(),
               k < 0 ? std::strerror(errno) : "short write");
  reported_ = true;
}

}  // namespace pc
