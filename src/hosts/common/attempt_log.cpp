// The attempt log's file: lines appended with O_APPEND, each in one write(2),
// so several lessons can share one file without losing or tearing a line.
#include "hosts/common/attempt_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pc {

AttemptLogFile::AttemptLogFile(const std::string& path, const char* program)
    : path_(path), program_(program) {
  fd_ = os::OpenAppend(path);
  if (fd_ == os::kNoAppendFile) {
    const char* why = errno == ELOOP ? "it is a symbolic link"
                      : errno == os::kNotRegular ? "it is not a regular file"
                                                 : std::strerror(errno);
    std::fprintf(stderr, "%s: cannot open the log %s: %s; the lesson goes on without it\n",
                 program_, path_.c_str(), why);
    reported_ = true;
  }
}

AttemptLogFile::~AttemptLogFile() {
  os::CloseAppend(fd_);
}

void AttemptLogFile::Append(const std::string& line) {
  if (fd_ == os::kNoAppendFile) return;
  // One write: the system puts the whole line at the end of the file at once.
  // A line is never split over several writes, which others' lines could
  // come between. Another lesson may append between the look at the last
  // byte and the write: then the line end only makes a blank line, which the
  // readers skip.
  const std::string out = os::EndsWithLineEnd(fd_) ? line : "\n" + line;
  const long k = os::Append(fd_, out.data(), out.size());
  if (k == long(out.size()) || reported_) return;
  std::fprintf(stderr, "%s: cannot write the log %s: %s\n", program_, path_.c_str(),
               k < 0 ? std::strerror(errno) : "short write");
  reported_ = true;
}

}  // namespace pc
