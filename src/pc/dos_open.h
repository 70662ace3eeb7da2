// Where the data files' bytes come from: the data folder on disk, or the
// table of files built into the program (the web page, which has no disk).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

// Opens the plain file `name` of folder `dir` for reading; null when it is not
// there or cannot be read as a regular file. One source file defines it for the
// build: dos_disk.cpp (desktop, tests) or dos_builtin.cpp (web).
std::FILE* OpenDataFile(const std::string& dir, std::string_view name);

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
