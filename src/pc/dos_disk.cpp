// Data files from the data folder on disk: regular files only, opened without
// waiting, so a pipe, device, folder or socket counts as a file not there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/dos_open.h"

namespace pc {

// Mended: a data file must be a regular file. The open does not wait (a named pipe
// without a writer would block it for good); a pipe, device, folder or socket
// counts as a file that cannot be read. O_NONBLOCK changes nothing for the
// reads of a regular file, so it stays set.
std::FILE* OpenDataFile(const std::string& dir, std::string_view name) {
  const std::string path = dir + "/" + std::string(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

}  // namespace pc
