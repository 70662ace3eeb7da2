// Where the bomb comes down: its free fall from the state at the ground test
// continued in closed form to the ground (y = 0), and how far from the target.
#include "sim/landing.h"

#include <cmath>

#include "sim/variant.h"

namespace divebomb {

LandingPoint LandingFrom(Real time, PhysVec position, PhysVec velocity, Real target_x) {
  // y + vy tau - g tau^2 / 2 = 0 for tau >= 0, in the form that loses no
  // digits when vy is large: tau = 2 y / (sqrt(vy^2 + 2 g y) - vy).
  const Real y = std::max<Real>(position.y, 0);
  const Real root = std::sqrt(velocity.y * velocity.y + 2 * kGravity * y);
  const Real tau = y > 0 ? 2 * y / (root - velocity.y) : 0;
  LandingPoint l;
  l.time = time + tau;
  l.position = {position.x + velocity.x * tau, 0};
  l.velocity = {velocity.x, velocity.y - kGravity * tau};
  l.miss = l.position.x - target_x;
  return l;
}

bool OnTarget(Real miss) { return std::abs(miss) < 0.5; }

}  // namespace divebomb
