// The fault of a checked narrowing whose value does not fit: an exception,
// or where the build has none, the message and an abort.
#include "pc/narrow.h"

#include <cstdlib>
#include <stdexcept>

#include "pc/error_line.h"

namespace pc {

void NarrowingFailed(const std::string& what) {
#if defined(__cpp_exceptions)
  throw std::range_error(what);
#else
  ErrorLine(what + "\n");
  std::abort();
#endif
}

}  // namespace pc
