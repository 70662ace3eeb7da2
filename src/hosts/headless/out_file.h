// The headless runner's own files (shots, event log, key script): regular
// files only, opened without waiting, so a pipe or device is an error, not a hang.
#pragma once

#include <cstdio>
#include <string>

namespace pc {

// Creates or truncates path for writing; null when it cannot be opened or is
// not a regular file.
std::FILE* OpenOutFile(const std::string& path);

// Writes n bytes to a new file at path; false on any failure.
bool WriteOutFile(const std::string& path, const void* data, size_t n);

// The whole content of a regular file, or of standard input for "-"; false
// with a message otherwise. At most max_bytes are taken.
bool ReadInFile(const std::string& path, size_t max_bytes, std::string* content, std::string* error);

}  // namespace pc
