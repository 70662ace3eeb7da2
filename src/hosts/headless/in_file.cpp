// Reading the runner's key file: O_NONBLOCK so a pipe never makes the open
// wait, fstat to take regular files only (whose reads O_NONBLOCK leaves be).
#include "hosts/headless/in_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/os.h"

namespace pc {
namespace {

// A descriptor of a regular file opened with flags; -1 else.
int OpenRegular(const std::string& path, int flags) {
  const int fd = os::Open(path, flags | os::kNoWait);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace

bool ReadInFile(const std::string& path, size_t max_bytes, std::string* content,
                std::string* error) {
  int fd = 0;  // "-": standard input, whatever it is
  if (path != "-") {
    fd = OpenRegular(path, O_RDONLY);
    if (fd < 0) {
      *error = "cannot read '" + path + "' (it must be a regular file)";
      return false;
    }
  }
  content->clear();
  char buf[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = "cannot read '" + path + "': " + std::strerror(errno);
      ok = false;
      break;
    }
    if (n == 0) break;
    if (content->size() + size_t(n) > max_bytes) {
      *error = "'" + path + "' is longer than " + std::to_string(max_bytes) + " bytes";
      ok = false;
      break;
    }
    content->append(buf, size_t(n));
  }
  if (fd != 0) ::close(fd);
  return ok;
}

}  // namespace pc
