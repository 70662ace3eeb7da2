// One answer flown through the real bombing run on a fresh machine:
// its outcome and where the bomb came down, for the answer key's search and
// for checking a logged attempt.
#include "classkit/flight_probe.h"

#include <cstdint>
#include <optional>

#include "hosts/common/fresh_machine.h"
#include "pc/graph.h"
#include "sim/sprite_set.h"
#include "state/globals.h"

namespace divebomb {

namespace {

// The lesson's own report of the ground test, which gives the landing point.
class GroundWatch : public FlightObserver {
 public:
  void GroundTested(const GroundTestReport& r) override { report = r; }
  std::optional<GroundTestReport> report;
};

Landing Fly(const std::string& data_dir, const Problem& p, int s, GroundWatch& watch) {
  Landing out;
  pc::OnFreshMachine(data_dir, [&] {
    ResetGlobals();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    FlightState f;
    SetUpFlight(f, {.problem = p, .answer = int16_t(s), .observer = &watch});
    // The frame that decides the outcome leaves the bomb where it came down.
    while (FlightFrame(f) && f.Result == Outcome::None) {
    }
    out.outcome = f.Result;
    out.x = Bodies[kBomb].X;
    if (watch.report && watch.report->landing) out.miss = watch.report->landing->miss;
    FreeSprites();
  });
  return out;
}

}  // namespace

Landing FlyOnFreshMachine(const std::string& data_dir, const Problem& p, int s) {
  GroundWatch watch;
  return Fly(data_dir, p, s, watch);
}

Attempt FlownAttempt(const std::string& data_dir, const Problem& p, int s) {
  GroundWatch watch;
  Fly(data_dir, p, s, watch);
  return AttemptOf(p, s, watch.report);
}

}  // namespace divebomb
