// Writing a whole file safely: into a new temporary file beside it, then
// renamed over the name, so a reader never sees half a file.
#pragma once

#include <string>

namespace divebomb {

// Writes data to path through PATH.XXXXXX (created exclusively, synced) and a
// rename; on failure removes the temporary file, leaves path as it was and
// puts the reason into error.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& error);

}  // namespace divebomb
