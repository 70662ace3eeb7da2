// Standard error's messages through write(2), retried on a short write, as
// stdio writes an unbuffered stream.
#include "pc/error_line.h"

#include <cerrno>
#include <unistd.h>

namespace pc {

void ErrorLine(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(size_t(n));
  }
}

}  // namespace pc
