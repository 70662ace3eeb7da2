// The problem being posed: release height, speed and dive angle as the pupil
// reads them, and the variant's number; chosen at start-up, passed by hand.
#pragma once

namespace divebomb {

// Release height h in metres, speed v in m/s, dive angle alpha in degrees, all
// whole numbers; variant is 1 to 999 for a numbered variant, else 0.
struct Problem {
  int height = 5000;
  int speed = 250;
  int angle = 45;
  int variant = 0;
};

constexpr Problem kDefaultProblem{};

// The numbers that every problem may take. Within them the level flight, the
// dive, the release, the pull-out and the fall stay on the screen at 20 m a
// pixel, and the hit window lies inside the admissible answers.
constexpr int kHeightMin = 1000, kHeightMax = 6000;
constexpr int kSpeedMin = 100, kSpeedMax = 300;
constexpr int kAngleMin = 30, kAngleMax = 70;
constexpr int kVariantMin = 1, kVariantMax = 999;

}  // namespace divebomb
