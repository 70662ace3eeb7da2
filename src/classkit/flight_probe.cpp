// One answer flown through the real bombing run on a fresh machine:
// its outcome and where the bomb came down, for the answer key's search.
#include "classkit/flight_probe.h"

#include <cstdint>

#include "hosts/common/fresh_machine.h"
#include "pc/graph.h"
#include "sim/sprite_set.h"
#include "state/globals.h"

namespace divebomb {

Landing FlyOnFreshMachine(const std::string& data_dir, const Problem& p, int s) {
  Landing out;
  pc::OnFreshMachine(data_dir, [&] {
    ResetGlobals();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    // The lesson's own report of the ground test gives the landing point.
    struct GroundWatch : FlightObserver {
      void GroundTested(const GroundTestReport& r) override {
        if (r.landing) miss = r.landing->miss;
      }
      Real miss = 0;
    } watch;
    FlightState f;
    SetUpFlight(f, {.problem = p, .answer = int16_t(s), .observer = &watch});
    // The frame that decides the outcome leaves the bomb where it came down.
    while (FlightFrame(f) && f.Result == Outcome::None) {
    }
    out.outcome = f.Result;
    out.x = Bodies[kBomb].X;
    out.miss = watch.miss;
    FreeSprites();
  });
  return out;
}

}  // namespace divebomb
