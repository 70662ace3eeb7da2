// The attempt listener that every host's composition root registers for its
// log: each flown answer as the record's line, stamped with the local time.
#pragma once

#include <functional>
#include <string>

#include "sim/attempt.h"

namespace divebomb {

// A listener that hands write each attempt's JSON line (AttemptJson, no line
// end) with the local time of the moment it heard it.
AttemptListener AttemptLogger(std::function<void(const std::string& line)> write);

}  // namespace divebomb
