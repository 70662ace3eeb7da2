// Where the bomb comes down: its free fall from the state at the ground test
// continued in closed form to the ground (y = 0), and how far from the target.
#pragma once

#include "sim/flight_observer.h"
#include "state/real.h"

namespace divebomb {

// The body at `position` with `velocity` at the clock `time`, falling freely
// under kGravity, lands where its path meets y = 0; the target stands at
// x = target_x. A body at or below the ground lands where it is.
LandingPoint LandingFrom(Real time, PhysVec position, PhysVec velocity, Real target_x);

// Whether a miss distance is said as "on the target": under half a metre,
// which rounds to no whole metre.
bool OnTarget(Real miss);

}  // namespace divebomb
