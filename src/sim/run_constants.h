// The fixed world numbers of every bombing run, whatever the problem: where the
// level plane enters, the ground test and the hit zone around the target.
#pragma once

#include "state/real.h"

namespace divebomb {

constexpr Real kLevelStartX = 9780;  // the level plane enters at screen column 0
constexpr Real kGroundLevel = 100;   // the bomb is down when Y - 100 <= 5
constexpr Real kGroundMargin = 5;
constexpr Real kHitCentre = 60;  // a hit: abs(X - 60) <= 400 and abs(Y - 60) <= 400
constexpr Real kHitReach = 400;
constexpr int kFrameWaitMs = 20;  // the wait after each frame of the flight

}  // namespace divebomb
