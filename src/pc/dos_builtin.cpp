// Data files from the table built into the program (the web page): a file is
// read from its bytes in memory; a name not in the table is a file not there.
#include <algorithm>
#include <cstring>

#include "pc/dos_open.h"

namespace pc {

// The web page has no data folder: the table is all there is, so `dir` is
// not looked at. The file is read in place from the table's constant bytes.
bool OpenDataFile(const std::string&, std::string_view name, DataFile& file) {
  for (size_t i = 0; i < kBuiltInFileCount; ++i) {
    const BuiltInFile& entry = kBuiltInFiles[i];
    if (name != entry.name) continue;
    // Kept on purpose: an empty file counts as missing, as it did when the
    // table was read through fmemopen, which takes no empty buffer.
    if (entry.size == 0) return false;
    file = DataFile{nullptr, entry.bytes, entry.size, 0};
    return true;
  }
  return false;
}

uint64_t DataFileSize(const DataFile& file) { return file.size; }

size_t ReadDataFile(DataFile& file, void* buf, size_t n) {
  const size_t count = std::min(n, file.size - file.at);
  std::memcpy(buf, file.bytes + file.at, count);
  file.at += count;
  return count;
}

void CloseDataFile(DataFile& file) { file = DataFile{}; }

}  // namespace pc
