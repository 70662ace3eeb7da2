// Problems over the whole box of the options' ranges, each flown at its extreme
// admissible answers, its exact answer and the edges of its hit window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "variant_flight.h"
#include "hosts/common/fresh_machine.h"
#include "pc/graph.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "state/globals.h"

namespace {

using namespace divebomb;

using variant_flight::Flown;

Flown Fly(const Problem& p, int s) {
  Flown out;
  pc::OnFreshMachine(DIVEBOMB_DATA_DIR, [&] {
    ResetGlobals();
    out = variant_flight::Fly(p, s);
  });
  return out;
}

// True when the problem's flights are as the ranges promise: complete flights
// at both ends of the admissible answers, a hit with the exact answer, and the
// window's edges (by the bomb's own arithmetic) inside the admissible answers.
bool ProblemHolds(const Problem& p) {
  const AnswerRange range = AdmissibleRange(p);
  bool ok = true;
  for (int s : {int(range.min), int(range.max)}) {
    const Flown f = Fly(p, s);
    ok &= f.result != Outcome::None && f.released && f.pulled_out && f.level_frames >= 2;
  }
  ok &= Fly(p, RoundedAnswer(p)).result == Outcome::Hit;
  const Real travel = GroundTestTravel(p);
  const auto hits = [&](int s) { return std::abs((s - travel) - 60) <= 400; };
  int lo = int(std::ceil(travel - 340)) - 2, hi = int(std::floor(travel + 460)) + 2;
  while (!hits(lo)) ++lo;
  while (!hits(hi)) --hi;
  ok &= hi < range.max && Fly(p, hi).result == Outcome::Hit &&
        Fly(p, hi + 1).result == Outcome::Miss;
  if (lo > range.min)
    ok &= Fly(p, lo).result == Outcome::Hit && Fly(p, lo - 1).result == Outcome::Miss;
  return ok;
}

// state.range(0..2): the steps of h, v and alpha through their ranges.
void BM_ProblemBox(benchmark::State& state) {
  int64_t problems = 0, faults = 0;
  for (auto _ : state) {
    problems = faults = 0;
    for (int h = kHeightMin; h <= kHeightMax; h += int(state.range(0)))
      for (int v = kSpeedMin; v <= kSpeedMax; v += int(state.range(1)))
        for (int a = kAngleMin; a <= kAngleMax; a += int(state.range(2))) {
          ++problems;
          if (!ProblemHolds(Problem{h, v, a, 0})) {
            ++faults;
            std::fprintf(stderr, "fault: h %d, v %d, alpha %d\n", h, v, a);
          }
        }
  }
  state.counters["problems"] = double(problems);
  state.counters["faults"] = double(faults);
}
BENCHMARK(BM_ProblemBox)->Args({500, 50, 5})->Args({250, 20, 1})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
