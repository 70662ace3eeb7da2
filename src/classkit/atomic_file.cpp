// Writing a whole file safely: into a new temporary file beside it, then
// renamed over the name, so a reader never sees half a file.
#include "classkit/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace divebomb {

namespace {

bool WriteAll(int fd, const std::string& data) {
  size_t at = 0;
  while (at < data.size()) {
    const ssize_t k = write(fd, data.data() + at, data.size() - at);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    at += size_t(k);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& error) {
  std::vector<char> temp(path.begin(), path.end());
  for (char c : std::string(".XXXXXX")) temp.push_back(c);
  temp.push_back('\0');
  const int fd = mkstemp(temp.data());  // O_CREAT | O_EXCL, mode 0600
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp's 0600 would keep the sheet from others on a shared folder: the
  // mode of a newly created file instead.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, data) && fsync(fd) == 0;
  const int write_errno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed || std::rename(temp.data(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(written && closed ? errno : write_errno);
    unlink(temp.data());
    return false;
  }
  return true;
}

}  // namespace divebomb
