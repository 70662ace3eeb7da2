// Files by name in the data folder, and block allocation.
#include "pc/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "pc/machine.h"

namespace pc {

namespace {

// Mended: a data file must be a regular file. The open does not wait (a named pipe
// without a writer would block it for good); a pipe, device, folder or socket
// counts as a file that cannot be read. O_NONBLOCK changes nothing for the
// reads of a regular file, so it stays set.
std::FILE* OpenRegularFile(const std::string& path) {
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

}  // namespace

DosFile::~DosFile() { Close(); }

bool DosFile::Open(std::string_view name) {
  Close();
  if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." ||
      name == "..")
    return false;
  const std::string path = machine().data_dir + "/" + std::string(name);
  f_ = OpenRegularFile(path);
  if (!f_) machine().host().DataFileMissing(machine(), name);
  return f_ != nullptr;
}

uint64_t DosFile::Size() const {
  if (!f_) return 0;
  const long here = std::ftell(f_);
  std::fseek(f_, 0, SEEK_END);
  const long end = std::ftell(f_);
  std::fseek(f_, here, SEEK_SET);
  return end < 0 ? 0 : uint64_t(end);
}

size_t DosFile::Read(void* buf, size_t n) {
  if (!f_ || n == 0) return 0;
  return std::fread(buf, 1, n, f_);
}

void DosFile::Close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

std::unique_ptr<uint8_t[]> getmem(size_t size) {
  std::unique_ptr<uint8_t[]> p;
  if (!machine().host().AllocationFails()) p.reset(new (std::nothrow) uint8_t[size ? size : 1]());
  if (!p) {
    std::fputs("Runtime error 203: heap overflow\n", stderr);
    throw ProgramExit{203, false};
  }
  return p;
}

}  // namespace pc
