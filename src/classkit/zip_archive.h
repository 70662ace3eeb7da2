// A zip archive built in memory with libzip, so that the one file writer of
// the hosts puts it on the disk (temporary name, checked writes, rename).
#pragma once

#include <string>
#include <vector>

namespace divebomb {

struct ZipEntry {
  std::string name;  // the path inside the archive, '/' between folders
  std::string data;
};

// The archive's bytes, every entry deflated, in the order given. Throws
// std::runtime_error with libzip's message when it cannot be built.
std::string ZipBytes(const std::vector<ZipEntry>& entries);

}  // namespace divebomb
