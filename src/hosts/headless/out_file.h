// The headless runner's own files: the shots and the event log it writes and
// the key script it reads. Only regular files are used, and opening never
// waits, so a named pipe or a device in their place is an error, not a hang.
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
