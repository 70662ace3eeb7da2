// The window's presenting path without a window: the painter writing the menu
// (text) and the title (graphics) into an SDL surface of the window's pixel
// format at 1x and 2x, whole frames (as after a resize) beside memcpy of the
// same output bytes, and a blink (only the blinking cells).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench_screens.h"
#include "hosts/common/frame_painter.h"
#include "hosts/common/render.h"
#include "hosts/common/window_layout.h"

namespace {

// The format of a real window where a display answers (a hidden one is
// opened to ask), else XRGB8888, what X11 gives at depth 24.
Uint32 WindowFormat() {
  static const Uint32 format = [] {
    Uint32 f = SDL_PIXELFORMAT_RGB888;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 64, 48, SDL_WINDOW_HIDDEN)) {
        if (SDL_Surface* s = SDL_GetWindowSurface(w)) f = s->format->format;
        SDL_DestroyWindow(w);
      }
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::fprintf(stderr, "window pixel format: %s\n", SDL_GetPixelFormatName(f));
    return f;
  }();
  return format;
}

// A surface of the window's format and the painter set up for it.
struct Window {
  explicit Window(int scale) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, pc::kScreenW * scale, pc::kScreenH * scale, 32,
                                             WindowFormat());
    if (!surface) throw std::runtime_error(SDL_GetError());
    const SDL_PixelFormat* f = surface->format;
    painter = std::make_unique<pc::FramePainter>(
        pc::PixelLayout{f->Rshift, f->Gshift, f->Bshift, f->Amask});
  }
  ~Window() { SDL_FreeSurface(surface); }
  const std::vector<pc::DirtyRect>& Paint(const pc::Machine& m, pc::BlinkPhase phase) {
    const pc::PaintTarget t{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4,
                            surface->w, surface->h};
    return painter->Paint(m, phase, t, pc::FitFrame(surface->w, surface->h));
  }
  SDL_Surface* surface = nullptr;
  std::unique_ptr<pc::FramePainter> painter;
};

void PaintFull(benchmark::State& state, const pc::Machine& m) {
  Window w(int(state.range(0)));
  for (auto _ : state) {
    w.painter->Invalidate();
    benchmark::DoNotOptimize(w.Paint(m, {}).size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * w.surface->pitch * w.surface->h);
}

void BM_PaintFullText(benchmark::State& state) {
  const auto screen = bench_screens::Menu();
  PaintFull(state, screen->m);
}
BENCHMARK(BM_PaintFullText)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PaintFullGraphics(benchmark::State& state) {
  const auto screen = bench_screens::Title();
  PaintFull(state, screen->m);
}
BENCHMARK(BM_PaintFullGraphics)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The menu's blinking marker at 2x: the damage found and converted.
void BM_PaintBlink(benchmark::State& state) {
  const auto screen = bench_screens::Menu();
  screen->m.Attr(5, 6) = 0xAE;
  Window w(2);
  bool on = true;
  w.Paint(screen->m, {});
  for (auto _ : state) {
    on = !on;
    benchmark::DoNotOptimize(w.Paint(screen->m, pc::BlinkPhase{on, true}).size());
  }
}
BENCHMARK(BM_PaintBlink)->Unit(benchmark::kMicrosecond);

// The reference: copying the bytes of a 1x and a 2x window frame.
void BM_MemcpyFrame(benchmark::State& state) { bench_screens::CopyFrame(state); }
BENCHMARK(BM_MemcpyFrame)
    ->Arg(int64_t(pc::kScreenW) * pc::kScreenH * 4)
    ->Arg(int64_t(2 * pc::kScreenW) * 2 * pc::kScreenH * 4)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
