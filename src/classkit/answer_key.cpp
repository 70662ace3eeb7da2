// The teacher's answer key: for each variant its numbers, the exact answer, the
// admissible answers and the hit window, found by flying the real run.
#include "classkit/answer_key.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sim/run_constants.h"
#include "sim/variant.h"

namespace divebomb {

namespace {

// A search over the answers of one row, counting its flights and noting the
// first fault.
struct Search {
  const Problem& p;
  const FlyAnswer& fly;
  AnswerKeyRow& row;

  Landing Fly(int s) {
    ++row.flights;
    const Landing l = fly(p, s);
    if (l.outcome == Outcome::None) Fault("answer " + std::to_string(s) + " gave no outcome");
    return l;
  }
  void Fault(const std::string& what) {
    if (row.fault.empty()) row.fault = what;
  }

  // The answer next to `out` (a miss) on the window's side, with b (a hit)
  // inside the window: the window's edge. Secant steps aim at the landing X of
  // the window's border; a step that does not halve the bracket is followed by
  // a halving one, so the search ends in about log2 |b - out| flights at worst.
  int Edge(int out, Landing lo, int in, Landing li) {
    const Real border = lo.x < kHitCentre ? kHitCentre - kHitReach : kHitCentre + kHitReach;
    const int toward = in > out ? 1 : -1;
    bool halve = false;
    while (std::abs(in - out) > 1 && row.fault.empty()) {
      const int width = std::abs(in - out);
      int g = out + (in - out) / 2;
      if (!halve && li.x != lo.x)
        g = int(std::lround(out + (border - lo.x) * (in - out) / (li.x - lo.x)));
      g = toward > 0 ? std::clamp(g, out + 1, in - 1) : std::clamp(g, in + 1, out - 1);
      const Landing lg = Fly(g);
      if (lg.outcome == Outcome::Hit) {
        in = g;
        li = lg;
      } else {
        out = g;
        lo = lg;
      }
      halve = std::abs(in - out) * 2 > width;
    }
    return in;
  }

  // Flies the edge and the answer outside it once more.
  void Confirm(int edge, int outside) {
    if (Fly(edge).outcome != Outcome::Hit || Fly(outside).outcome != Outcome::Miss)
      Fault("the window's edge " + std::to_string(edge) + " did not confirm");
  }
};

}  // namespace

Problem KeyProblem(int n) { return n == 0 ? kDefaultProblem : VariantProblem(n); }

AnswerKeyRow FindAnswerKey(int n, const FlyAnswer& fly) {
  AnswerKeyRow row;
  row.n = n;
  row.problem = KeyProblem(n);
  row.exact = ExactAnswer(row.problem);
  const AnswerRange range = AdmissibleRange(row.problem);
  row.range_min = range.min;
  row.range_max = range.max;
  Search search{row.problem, fly, row};
  const int exact = RoundedAnswer(row.problem);
  const Landing at_exact = search.Fly(exact);
  const Landing at_min = search.Fly(range.min);
  const Landing at_max = search.Fly(range.max);
  if (at_exact.outcome != Outcome::Hit) search.Fault("the exact answer " + std::to_string(exact) + " misses");
  if (!row.fault.empty()) return row;
  row.hit_min = at_min.outcome == Outcome::Hit ? range.min
                                               : search.Edge(range.min, at_min, exact, at_exact);
  row.hit_max = at_max.outcome == Outcome::Hit ? range.max
                                               : search.Edge(range.max, at_max, exact, at_exact);
  if (row.hit_min > range.min) search.Confirm(row.hit_min, row.hit_min - 1);
  if (row.hit_max < range.max) search.Confirm(row.hit_max, row.hit_max + 1);
  return row;
}

}  // namespace divebomb
