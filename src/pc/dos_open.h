// Where the data files' bytes come from: the data folder on disk, or the
// table of files built into the program (the web page, which has no disk).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

// An open data file: a stdio stream on disk, or the bytes of the built-in
// table (the web page reads them in place, without stdio's memory streams).
struct DataFile {
  std::FILE* f = nullptr;
  const uint8_t* bytes = nullptr;
  size_t size = 0, at = 0;
};

// One source file defines these for the build: dos_disk.cpp (desktop, tests)
// or dos_builtin.cpp (web).
// Opens the plain file `name` of folder `dir` for reading; false when it is
// not there or cannot be read as a regular file.
bool OpenDataFile(const std::string& dir, std::string_view name, DataFile& file);
// The file's length in bytes.
uint64_t DataFileSize(const DataFile& file);
// Reads up to n bytes; the count read (0 at the end).
size_t ReadDataFile(DataFile& file, void* buf, size_t n);
void CloseDataFile(DataFile& file);
// Whether the file is open.
inline bool DataFileOpen(const DataFile& file) { return file.f || file.bytes; }

// A data file built into the program: its name and bytes.
struct BuiltInFile {
  const char* name;
  const uint8_t* bytes;
  size_t size;
};

// The table that dos_builtin.cpp reads, generated at build time from the data
// folder (cmake/web_files.cmake) and linked into each web program.
extern const BuiltInFile kBuiltInFiles[];
extern const size_t kBuiltInFileCount;

}  // namespace pc
