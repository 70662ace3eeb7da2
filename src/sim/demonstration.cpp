// The demonstration: the exact distance s from h = 5000 m, v = 250 m/s,
// alpha = 45 degrees and g = 9.81 m/s^2, then a flight with it.
#include "sim/demonstration.h"

#include <cmath>
#include <numbers>

#include "state/globals.h"
#include "sim/bombing_run.h"
#include "state/real.h"

namespace divebomb {

namespace {
Real Sqr(Real x) { return x * x; }
}  // namespace

// s = v^2 cos^2(a) (sqrt(tan^2(a) + 2gh / (v^2 cos^2(a))) - tan(a)) / g, worked
// out step by step with v^2 = 62500, 2gh = 98100, v = 250 and g = 9.81.
void Demonstrate() {
  const Real alpha = std::numbers::pi / 4;
  const Real a = Sqr(std::cos(alpha)) * 62500;
  const Real b = 98100 / a;
  const Real d = Sqr(std::sin(alpha) / std::cos(alpha)) + b;
  const Real e = Sqr(std::cos(alpha));
  const Real f = std::sqrt(d);
  const Real n = (-std::sin(alpha)) / std::cos(alpha);
  const Real r = (n + f) * 250 * 250 * e / 9.81;
  AnswerS = int16_t(RoundReal(r));
  PlayBombingRun();
}

}  // namespace divebomb
