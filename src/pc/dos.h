// DOS services the program uses: files opened by name in the data folder, and
// block allocation that ends the program with exit code 203 when memory runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pc/dos_open.h"

namespace pc {

class DosFile {
 public:
  DosFile() = default;
  ~DosFile();
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;

  // Opens a file of the data folder for reading; false when it is not there
  // or is not a regular file (a pipe, device, folder or socket).
  // Names with a folder part are refused: the program names plain files only.
  bool Open(std::string_view name);
  bool IsOpen() const;
  // Length in bytes (0 when not open).
  uint64_t Size() const;
  // Reads up to n bytes; gives the count read (0 at the end or when not open).
  size_t Read(void* buf, size_t n);
  void Close();

 private:
  DataFile file_;
};

// A block of `size` bytes. When memory cannot be had, writes one line on
// standard error and ends the program at once with exit code 203.
std::unique_ptr<uint8_t[]> getmem(size_t size);

}  // namespace pc
