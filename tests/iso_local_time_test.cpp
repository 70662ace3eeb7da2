// The attempt log's time stamps: the local time and zone as strftime's
// "%Y-%m-%dT%H:%M:%S" and "%z" give them, with the zone's colon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "pc/local_time.h"

namespace {

// The stamp as strftime writes it, the zone's colon put in.
std::string ByStrftime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  char date[32], zone[16];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);
  return std::string(date) + std::string(zone, 3) + ":" + std::string(zone + 3, 2);
}

// Sets TZ for the test's life, and puts the old one back.
class ZoneScope {
 public:
  ZoneScope() {
    const char* saved = std::getenv("TZ");
    had_ = saved != nullptr;
    if (saved) saved_ = saved;
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  bool had_ = false;
  std::string saved_;
};

TEST(IsoLocalTime, WritesWhatStrftimeWritesInEveryZone) {
  // Zones east and west, on the half and three quarters of an hour, with
  // summer time; times in winter and summer, before 1970 and at its start.
  const char* zones[] = {"UTC0", "MSK-3", "NST3:30NDT,M3.2.0,M11.1.0", "NPT-5:45",
                         "EST5EDT,M3.2.0,M11.1.0", "AEST-10AEDT,M10.1.0,M4.1.0/3"};
  const std::time_t times[] = {0, 1777630502, 1767225599, 1751328000, -86400 * 365 * 30L - 17};
  ZoneScope scope;
  for (const char* zone : zones) {
    scope.Set(zone);
    for (std::time_t t : times) EXPECT_EQ(pc::IsoLocalTime(t), ByStrftime(t)) << zone << " " << t;
  }
}

TEST(IsoLocalTime, MoscowInMay) {
  ZoneScope scope;
  scope.Set("MSK-3");
  EXPECT_EQ(pc::IsoLocalTime(1777619702), "2026-05-01T10:15:02+03:00");
}

}  // namespace
