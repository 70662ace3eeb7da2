// One flight of the real run on the bound machine, with what the variant checks
// look at: the outcome, the frames before the dive, the release and pull-out.
#pragma once

#include "pc/graph.h"
#include "sim/body.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"
#include "state/problem.h"
#include "state/real.h"

namespace variant_flight {

struct Flown {
  divebomb::Outcome result = divebomb::Outcome::None;
  int level_frames = -1;  // frames before the dive
  bool released = false, pulled_out = false;
  divebomb::Real dive_x_at_release = 0;  // the diving plane after the release frame's step
};

// Flies the answer s of problem p to its end on the machine bound now, whose
// data folder holds the images.
inline Flown Fly(const divebomb::Problem& p, int s) {
  using namespace divebomb;
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  Flown out;
  FlightState f;
  SetUpFlight(f, {.problem = p, .answer = int16_t(s)});
  for (int frame = 0;; ++frame) {
    const bool was_released = f.Released;
    const bool more = FlightFrame(f);
    if (!was_released && f.Released) out.dive_x_at_release = Bodies[kDivingPlane].X;
    if (out.level_frames < 0 && !Bodies[kLevelPlane].Visible) out.level_frames = frame;
    out.pulled_out |= Bodies[kClimbingPlane].Visible;
    if (!more) break;
  }
  out.released = f.Released;
  out.result = f.Result;
  FreeSprites();
  return out;
}

}  // namespace variant_flight
