// The local time as the attempt log stamps it: ISO 8601 with the zone, alike
// on every host.
#include "pc/local_time.h"

#include <string>

#include "pc/os.h"

namespace pc {

namespace {

// v in at least `width` digits, zeros in front (v >= 0).
std::string Digits(long v, int width) {
  std::string s = std::to_string(v);
  return std::string(s.size() < size_t(width) ? size_t(width) - s.size() : 0, '0') + s;
}

}  // namespace

// Written out as strftime's "%Y-%m-%dT%H:%M:%S" and "%z" write them, without
// strftime: on the web it is a script of the page's glue, its day and month
// names along (about 1 KB gzipped). The zone comes from the system's offset
// from UTC, so a zone on the half hour is +05:30 on every host.
std::string IsoLocalTime(std::time_t t) {
  std::tm local{};
  long offset = 0;
  if (!os::LocalTime(t, &local, &offset)) return "";  // %z writes nothing then
  const long zone_minutes = offset / 60;
  const long zone = zone_minutes < 0 ? -zone_minutes : zone_minutes;
  return std::to_string(long(local.tm_year) + 1900) + "-" + Digits(local.tm_mon + 1, 2) + "-" +
         Digits(local.tm_mday, 2) + "T" + Digits(local.tm_hour, 2) + ":" + Digits(local.tm_min, 2) + ":" +
         Digits(local.tm_sec, 2) + (offset < 0 ? "-" : "+") + Digits(zone / 60, 2) + ":" +
         Digits(zone % 60, 2);
}

}  // namespace pc
