// The local time as the attempt log stamps it: ISO 8601 with the zone, alike
// on every host.
#pragma once

#include <ctime>
#include <string>

namespace pc {

// The local time as ISO 8601 with its zone: 2026-05-01T10:15:02+03:00.
std::string IsoLocalTime(std::time_t t);

}  // namespace pc
