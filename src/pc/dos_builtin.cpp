// Data files from the table built into the program (the web page): a file is
// read from its bytes in memory; a name not in the table is a file not there.
#include <cstring>

#include "pc/dos_open.h"

namespace pc {

// The web page has no data folder: the table is all there is, so `dir` is
// not looked at. The stream is read-only over the table's constant bytes.
std::FILE* OpenDataFile(const std::string&, std::string_view name) {
  for (size_t i = 0; i < kBuiltInFileCount; ++i) {
    const BuiltInFile& file = kBuiltInFiles[i];
    if (name != file.name) continue;
    if (file.size == 0) return nullptr;  // fmemopen takes no empty buffer
    return ::fmemopen(const_cast<uint8_t*>(file.bytes), file.size, "rb");
  }
  return nullptr;
}

}  // namespace pc
