// Files by name in the data folder (or built into the program), and block
// allocation that ends the program when memory runs out.
#include "pc/dos.h"

#include <new>

#include "pc/dos_open.h"
#include "pc/error_line.h"
#include "pc/machine.h"

namespace pc {

DosFile::~DosFile() { Close(); }

bool DosFile::Open(std::string_view name) {
  Close();
  if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." ||
      name == "..")
    return false;
  if (OpenDataFile(machine().data_dir, name, file_)) return true;
  machine().host().DataFileMissing(machine(), name);
  return false;
}

bool DosFile::IsOpen() const { return DataFileOpen(file_); }

uint64_t DosFile::Size() const { return IsOpen() ? DataFileSize(file_) : 0; }

size_t DosFile::Read(void* buf, size_t n) {
  if (!IsOpen() || n == 0) return 0;
  return ReadDataFile(file_, buf, n);
}

void DosFile::Close() {
  if (IsOpen()) CloseDataFile(file_);
}

std::unique_ptr<uint8_t[]> getmem(size_t size) {
  std::unique_ptr<uint8_t[]> p;
  if (!machine().host().AllocationFails()) p.reset(new (std::nothrow) uint8_t[size ? size : 1]());
  if (!p) {
    ErrorLine("Runtime error 203: heap overflow\n");
    ExitProgram(203, false);
  }
  return p;
}

}  // namespace pc
