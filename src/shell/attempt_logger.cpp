// The attempt listener that every host's composition root registers for its
// log: each flown answer as the record's line, stamped with the local time.
#include "shell/attempt_logger.h"

#include <ctime>
#include <utility>

#include "pc/local_time.h"

namespace divebomb {

AttemptListener AttemptLogger(std::function<void(const std::string& line)> write) {
  return [write = std::move(write)](const Attempt& a) {
    write(AttemptJson(a, pc::IsoLocalTime(std::time(nullptr))));
  };
}

}  // namespace divebomb
