// Files by name in the data folder (or built into the program), and block
// allocation that ends the program when memory runs out.
#include "pc/dos.h"

#include <new>

#include "pc/dos_open.h"
#include "pc/machine.h"

namespace pc {

DosFile::~DosFile() { Close(); }

bool DosFile::Open(std::string_view name) {
  Close();
  if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." ||
      name == "..")
    return false;
  f_ = OpenDataFile(machine().data_dir, name);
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
