// The window's presenting path without a window: a frame rendered, uploaded
// into a streaming texture and drawn at 2x (640x480 -> 1280x960, nearest) by
// SDL's software renderer into memory, beside memcpy of the same bytes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "bench_screens.h"
#include "hosts/common/render.h"
#include "hosts/common/window_layout.h"

namespace {

constexpr int kOutW = 1280, kOutH = 960;

// A software renderer drawing into a 1280x960 surface, as the window's would.
struct Target {
  Target() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
  }
  ~Target() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Texture* Texture(int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, pc::kScreenW, h);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    textures.push_back(t);
    return t;
  }
  void Draw(SDL_Texture* t) {
    const pc::FrameRect r = pc::FitFrame(kOutW, kOutH);
    const SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, t, nullptr, &dst);
    SDL_RenderFlush(renderer);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
};

void BM_UploadTextFrame(benchmark::State& state) {
  Target target;
  SDL_Texture* t = target.Texture(pc::kTextPixelH);
  std::vector<uint32_t> pixels(size_t(pc::kScreenW) * pc::kTextPixelH, 0xFF5555FF);
  for (auto _ : state) SDL_UpdateTexture(t, nullptr, pixels.data(), pc::kScreenW * 4);
  state.SetBytesProcessed(int64_t(state.iterations() * pixels.size() * 4));
}
BENCHMARK(BM_UploadTextFrame);

void BM_PresentText(benchmark::State& state) {
  const auto screen = bench_screens::Menu();
  Target target;
  SDL_Texture* t = target.Texture(pc::kTextPixelH);
  std::vector<uint32_t> pixels(size_t(pc::kScreenW) * pc::kTextPixelH);
  for (auto _ : state) {
    pc::RenderText(screen->m, pc::BlinkPhase{}, pixels.data());
    SDL_UpdateTexture(t, nullptr, pixels.data(), pc::kScreenW * 4);
    target.Draw(t);
    benchmark::DoNotOptimize(target.surface->pixels);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kOutW * kOutH * 4);
}
BENCHMARK(BM_PresentText)->Unit(benchmark::kMicrosecond);

void BM_PresentGraphics(benchmark::State& state) {
  const auto screen = bench_screens::Title();
  Target target;
  SDL_Texture* t = target.Texture(pc::kScreenH);
  std::vector<uint32_t> pixels(size_t(pc::kScreenW) * pc::kScreenH);
  for (auto _ : state) {
    pc::RenderGraphics(screen->m, pixels.data());
    SDL_UpdateTexture(t, nullptr, pixels.data(), pc::kScreenW * 4);
    target.Draw(t);
    benchmark::DoNotOptimize(target.surface->pixels);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kOutW * kOutH * 4);
}
BENCHMARK(BM_PresentGraphics)->Unit(benchmark::kMicrosecond);

// The reference: copying the bytes of a source frame and of a 2x window frame.
void BM_MemcpyFrame(benchmark::State& state) { bench_screens::CopyFrame(state); }
BENCHMARK(BM_MemcpyFrame)
    ->Arg(int64_t(pc::kScreenW) * pc::kTextPixelH * 4)
    ->Arg(int64_t(kOutW) * kOutH * 4)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
