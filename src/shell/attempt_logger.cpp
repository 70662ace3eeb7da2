// The attempt listener that every host's composition root registers for its
// log: each flown answer as the record's line, stamped with the local time.
#include "shell/attempt_logger.h"

#include <utility>

namespace divebomb {

AttemptListener AttemptLogger(std::function<void(const std::string& line)> write,
                              std::function<std::string()> now) {
  return [write = std::move(write), now = std::move(now)](const Attempt& a) { write(AttemptJson(a, now())); };
}

}  // namespace divebomb
