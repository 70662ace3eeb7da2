// Turning the emulated adapter's memory into window pixels: a text frame (the
// menu) and a graphics frame (the title), each beside a plain memcpy of the
// same number of bytes, so the figures can be read against the machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_screens.h"
#include "hosts/common/render.h"

namespace {

constexpr size_t kTextBytes = size_t(pc::kTextPixelW) * pc::kTextPixelH * sizeof(uint32_t);
constexpr size_t kGraphicsBytes = size_t(pc::kScreenW) * pc::kScreenH * sizeof(uint32_t);

void BM_RenderText(benchmark::State& state) {
  const auto screen = bench_screens::Menu();
  std::vector<uint32_t> out(kTextBytes / sizeof(uint32_t));
  bool on = true;
  for (auto _ : state) {
    pc::RenderText(screen->m, pc::BlinkPhase{on, on}, out.data());
    on = !on;  // both blink phases, as the window draws them
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * kTextBytes));
}
BENCHMARK(BM_RenderText);

void BM_RenderGraphics(benchmark::State& state) {
  const auto screen = bench_screens::Title();
  std::vector<uint32_t> out(kGraphicsBytes / sizeof(uint32_t));
  for (auto _ : state) {
    pc::RenderGraphics(screen->m, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * kGraphicsBytes));
}
BENCHMARK(BM_RenderGraphics);

// The reference: copying a finished frame of the same size.
void BM_MemcpyFrame(benchmark::State& state) { bench_screens::CopyFrame(state); }
BENCHMARK(BM_MemcpyFrame)->Arg(int64_t(kTextBytes))->Arg(int64_t(kGraphicsBytes));

}  // namespace

BENCHMARK_MAIN();
