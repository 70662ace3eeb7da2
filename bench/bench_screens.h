// Screens for the display benchmarks: the menu (text) and the title picture
// (graphics) as the program draws them, taken from a headless run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "hosts/common/runner.h"
#include "shell/program.h"

namespace bench_screens {

// A shot of a headless run of the program with the given keys.
inline pc::Shot ShotOf(const std::string& keys, const std::string& name) {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  if (!tokens) throw std::runtime_error(error);
  pc::HeadlessHost host(std::move(*tokens));
  pc::Machine m(host);
  m.data_dir = DIVEBOMB_DATA_DIR;
  pc::RunProgram(m, [] { return divebomb::ProgramMain({}); });
  const pc::Shot* s = host.shot(name);
  if (!s) throw std::runtime_error("no shot " + name);
  return *s;
}

// A machine that shows the shot (its host is never called).
struct ScreenPc {
  explicit ScreenPc(const pc::Shot& s) : m(host) {
    m.vga.palette = s.palette;
    if (s.mode == pc::VideoMode::Text) {
      m.mode = pc::VideoMode::Text;
      std::copy(s.cells.begin(), s.cells.end(), m.text.vram.begin());
      m.text.cursor_start = 0x20;  // hidden, as in the menu
    } else {
      m.mode = pc::VideoMode::Graphics;
      for (int y = 0; y < pc::kScreenH; ++y)
        for (int x = 0; x < pc::kScreenW; ++x) m.SetPixel(x, y, s.Index(x, y));
    }
  }
  pc::HeadlessHost host;
  pc::Machine m;
};

inline std::unique_ptr<ScreenPc> Menu() {
  return std::make_unique<ScreenPc>(ShotOf("Space shot:menu Esc", "menu"));
}
inline std::unique_ptr<ScreenPc> Title() {
  return std::make_unique<ScreenPc>(ShotOf("wait:500 shot:title Space Esc", "title"));
}

// The reference for the display benchmarks: copying state.range(0) bytes of a
// finished frame.
inline void CopyFrame(benchmark::State& state) {
  const size_t bytes = size_t(state.range(0));
  std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}

}  // namespace bench_screens
