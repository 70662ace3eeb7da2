// What follows from a problem's numbers (h, v, alpha): the exact answer, the
// run's heights and dive, the admissible answers; and the numbered variants.
#pragma once

#include <cstdint>
#include <string>

#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

constexpr Real kGravity = 9.81;  // m/s^2

// True for h = 5000 m, v = 250 m/s, alpha = 45 degrees, whatever the variant.
bool IsDefaultNumbers(const Problem& p);
// Whether h, v and alpha lie in their ranges.
bool InRange(const Problem& p);

// alpha in radians; exactly pi/4 for 45 degrees.
Real AngleRadians(const Problem& p);

// The horizontal distance from the release to the point where a bomb released
// at h with the speed v directed alpha below the horizon reaches the ground:
// s = v^2 cos^2(a) (sqrt(tan^2(a) + 2gh / (v^2 cos^2(a))) - tan(a)) / g.
Real ExactAnswer(const Problem& p);
// The exact answer to whole metres, halves away from zero: the demonstration's s.
int16_t RoundedAnswer(const Problem& p);

// The heights of the run. The level plane cruises 3000 m of horizontal dive
// above the release height, at most at 8000 m (row 48, where the screen's top
// still shows the level plane whole); the plane pulls out 500 m below the
// release, but not below 1400 m, where its picture clears the target and the
// ground; a release below that pulls out one dive step (0.17 s) below it.
struct RunHeights {
  Real release = 0;   // h
  Real cruise = 0;    // level flight and start of the dive
  Real pull_out = 0;  // the diving plane gives way to the climbing one
};
RunHeights HeightsOf(const Problem& p);

// X where the dive starts, so that the plane diving at alpha from the cruise
// height passes the release height above X = s; hs are the problem's heights.
Real DiveStartX(const Problem& p, const RunHeights& hs, Real s);

// The answers that the entry field admits, both bounds included.
struct AnswerRange {
  int16_t min;
  int16_t max;
};
AnswerRange AdmissibleRange(const Problem& p);

// How far the bomb travels towards the target from the release to the frame of
// the ground test, with the run's time step: the bomb lands s minus this from
// the target, whatever s is.
Real GroundTestTravel(const Problem& p);

// Whether the admissible answers reach at least 100 m short of the hit window,
// so that a pupil can miss short as well as long.
bool CanMissShort(const Problem& p);
// The line that tells a teacher so, naming the numbers and the answers that hit.
std::string ShortMissWarning(const Problem& p);

// Numbered variant n (1 to 999): h a multiple of 100 m, v of 10 m/s, alpha of 5
// degrees, spread over their ranges; neighbours differ in all three. Integer
// arithmetic only, so every machine gives the same numbers. Every numbered
// variant can be missed short (CanMissShort).
Problem VariantProblem(int n);

}  // namespace divebomb
