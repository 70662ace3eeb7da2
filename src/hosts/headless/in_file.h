// The headless runner's key file: a regular file only, opened without
// waiting, so a pipe or device is an error, not a hang.
#pragma once

#include <cstdio>
#include <string>

namespace pc {

// The whole content of a regular file, or of standard input for "-"; false
// with a message otherwise. At most max_bytes are taken.
bool ReadInFile(const std::string& path, size_t max_bytes, std::string* content, std::string* error);

}  // namespace pc
