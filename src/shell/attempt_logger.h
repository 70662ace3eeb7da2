// The attempt listener that every host's composition root registers for its
// log: each flown answer as the record's line, stamped with the local time.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include "pc/local_time.h"
#include "sim/attempt.h"

namespace divebomb {

// A listener that hands write each attempt's JSON line (AttemptJson, no line
// end) with the local time of the moment it heard it, as now says it (in the
// form of pc::IsoLocalTime).
AttemptListener AttemptLogger(std::function<void(const std::string& line)> write,
                              std::function<std::string()> now);

// As above, with the C library's local time. (Inline: a build whose host has
// a clock of its own links none of the C library's time zone code.)
inline AttemptListener AttemptLogger(std::function<void(const std::string& line)> write) {
  return AttemptLogger(std::move(write), [] { return pc::IsoLocalTime(std::time(nullptr)); });
}

}  // namespace divebomb
