// Whole bombing runs on the headless host's virtual clock: a complete flight
// for one distance, from the set-up to Space at the prompt.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "pc/graph.h"
#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "state/globals.h"
#include "sim/bombing_run.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"

namespace {

// Long enough for the slowest admissible flight (s = 700: 410 frames of 21 ms);
// Space at the prompt follows at once.
constexpr const char* kKeys = "wait:9500 Space";

// A headless machine in graphics mode, bound, with the built artwork and the
// program's globals at their start values. Like the headless runner, the host
// keeps no events or shots in memory.
struct GraphicsPc {
  explicit GraphicsPc(const char* keys) : host(*pc::ParseKeys(keys, &error)), m(host) {
    host.set_keep(false);
    pc::BindMachine(&m);
    m.data_dir = DIVEBOMB_DATA_DIR;
    divebomb::ResetGlobals();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
  }
  std::string error;
  pc::HeadlessHost host;
  pc::Machine m;
};

void RunOnce(int16_t s) {
  GraphicsPc g(kKeys);
  pc::restorecrtmode();
  divebomb::PlayBombingRun({.answer = s});
  benchmark::DoNotOptimize(g.m.vga.planes[0][0]);
}

// One flight of the demonstration's distance, prompt included.
void BM_PlayBombingRun(benchmark::State& state) {
  for (auto _ : state) RunOnce(3295);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayBombingRun)->Unit(benchmark::kMillisecond);

// The frames of one flight without the prompt, for sweeps over every distance:
// the distances cycle through the admissible 700 to 6500 m.
void BM_FlightFrames(benchmark::State& state) {
  GraphicsPc g("");
  g.host.set_idle_close_ms(UINT64_MAX);
  int s = 700;
  int64_t frames = 0;
  for (auto _ : state) {
    divebomb::FlightState f;
    divebomb::SetUpFlight(f, {.answer = int16_t(s)});
    do ++frames;
    while (divebomb::FlightFrame(f));
    divebomb::FreeSprites();
    s = s == 6500 ? 700 : s + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FlightFrames)->Unit(benchmark::kMillisecond);

// Every admissible distance, 700 to 6500 m, one flight each, on one machine;
// the counters give how many hit and how many ended without an outcome.
void BM_SweepEveryAnswer(benchmark::State& state) {
  int64_t hits = 0, misses = 0, incomplete = 0, first_hit = 0, last_hit = 0;
  for (auto _ : state) {
    hits = misses = incomplete = 0;
    for (int s = 700; s <= 6500; ++s) {
      GraphicsPc g("");
      g.host.set_idle_close_ms(UINT64_MAX);
      divebomb::FlightState f;
      divebomb::SetUpFlight(f, {.answer = int16_t(s)});
      while (divebomb::FlightFrame(f)) {
      }
      divebomb::FreeSprites();
      switch (f.Result) {
        case divebomb::Outcome::Hit:
          if (hits++ == 0) first_hit = s;
          last_hit = s;
          break;
        case divebomb::Outcome::Miss: ++misses; break;
        case divebomb::Outcome::None: ++incomplete; break;
      }
    }
  }
  state.counters["hits"] = double(hits);
  state.counters["misses"] = double(misses);
  state.counters["incomplete"] = double(incomplete);
  state.counters["first_hit"] = double(first_hit);
  state.counters["last_hit"] = double(last_hit);
  state.counters["flights/s"] =
      benchmark::Counter(double(state.iterations()) * 5801, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SweepEveryAnswer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
