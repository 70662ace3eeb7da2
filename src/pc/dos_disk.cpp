// Data files from the data folder on disk: regular files only, opened without
// waiting, so a pipe, device, folder or socket counts as a file not there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/dos_open.h"
#include "pc/os.h"

namespace pc {

// A data file must be a regular file. The open does not wait (a named pipe
// without a writer would block it for good); a pipe, device, folder or socket
// counts as a file that cannot be read. O_NONBLOCK changes nothing for the
// reads of a regular file, so it stays set.
bool OpenDataFile(const std::string& dir, std::string_view name, DataFile& file) {
  const std::string path = dir + "/" + std::string(name);
  const int fd = os::Open(path, O_RDONLY | os::kNoWait);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  file.f = ::fdopen(fd, "rb");
  if (!file.f) ::close(fd);
  return file.f != nullptr;
}

uint64_t DataFileSize(const DataFile& file) {
  const long here = std::ftell(file.f);
  std::fseek(file.f, 0, SEEK_END);
  const long end = std::ftell(file.f);
  std::fseek(file.f, here, SEEK_SET);
  return end < 0 ? 0 : uint64_t(end);
}

size_t ReadDataFile(DataFile& file, void* buf, size_t n) { return std::fread(buf, 1, n, file.f); }

void CloseDataFile(DataFile& file) {
  std::fclose(file.f);
  file = DataFile{};
}

}  // namespace pc
