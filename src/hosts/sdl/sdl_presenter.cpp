// The two ways into the window. Where nothing but the CPU would draw, the
// painter writes the scaled picture into SDL's window surface in the window's
// own pixel format and only the changed rectangles are pushed to the window
// system; where a GPU draws, the changed rectangles of a 1x texture are
// uploaded and the GPU scales it.
#include "hosts/sdl/sdl_presenter.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "hosts/common/window_layout.h"
#include "pc/machine.h"

namespace pc {
namespace {

// The painter's layout for a 32-bit format with 8-bit channels; false for others.
bool LayoutOf(const SDL_PixelFormat* f, PixelLayout* out) {
  if (!f || f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss) return false;
  *out = PixelLayout{f->Rshift, f->Gshift, f->Bshift, f->Amask};
  return true;
}

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0;
}

bool HasRenderNode() {
  std::error_code ec;
  for (std::filesystem::directory_iterator i("/dev/dri", ec), end; !ec && i != end; i.increment(ec))
    if (i->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// An X server that hands out direct rendering has the DRI3 or DRI2 extension;
// without them (Xvfb, a display over the network) GL comes from a software
// rasteriser. Asked through the X library that SDL has already loaded.
bool XServerRendersDirect(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  const auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
  bool direct = false;
  int op = 0, event = 0, error = 0;
  if (query)
    direct = query(info.info.x11.display, "DRI3", &op, &event, &error) ||
             query(info.info.x11.display, "DRI2", &op, &event, &error);
  dlclose(x11);
  return direct;
#else
  (void)window;
  return false;
#endif
}

// Whether a GPU will draw into this window. Decided from what is cheap to
// know, not by making a GL context to ask its renderer's name: on a machine
// without a GPU that alone maps Mesa and LLVM and starts dozens of threads.
// The user's SDL_RENDER_DRIVER stands. Mesa told to draw in software draws in
// software. On the Linux window systems a GPU needs a DRM render node, and
// under X a server that grants direct rendering. Elsewhere (Windows, macOS)
// SDL's default renderer is the platform's accelerated one.
bool GpuDraws(SDL_Window* window) {
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
    return SDL_strcasecmp(asked, "software") != 0;
  if (Set("LIBGL_ALWAYS_SOFTWARE")) return false;
  if (const char* g = std::getenv("GALLIUM_DRIVER"); g && (std::strcmp(g, "llvmpipe") == 0 ||
                                                           std::strcmp(g, "softpipe") == 0))
    return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name == "x11") return HasRenderNode() && XServerRendersDirect(window);
  if (name == "wayland" || name == "kmsdrm") return HasRenderNode();
  return name == "windows" || name == "cocoa" || name == "uikit" || name == "android";
}

}  // namespace

bool SdlPresenter::Open(SDL_Window* window, std::string* why) {
  Close();
  window_ = window;
  if (GpuDraws(window) && OpenRenderer(SDL_RENDERER_ACCELERATED)) return true;
  if (OpenSurface()) return true;
  if (OpenRenderer(SDL_RENDERER_SOFTWARE)) return true;
  *why = SDL_GetError();
  window_ = nullptr;
  return false;
}

bool SdlPresenter::OpenSurface() {
  // Else SDL decides for itself whether to back the surface with a texture,
  // by making a GL context to look at.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  PixelLayout layout;
  if (!s || !LayoutOf(s->format, &layout)) return false;
  painter_.SetLayout(layout);
  painter_.Invalidate();
  push_all_ = true;
  return true;
}

bool SdlPresenter::OpenRenderer(Uint32 flags) {
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) return false;
  // The texture in the window's own format where the painter can write it.
  Uint32 format = SDL_GetWindowPixelFormat(window_);
  SDL_PixelFormat* f = SDL_AllocFormat(format);
  PixelLayout layout;
  if (!LayoutOf(f, &layout)) {
    format = SDL_PIXELFORMAT_ARGB8888;
    layout = PixelLayout{};
  }
  SDL_FreeFormat(f);
  texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
  if (!texture_) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
  }
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  staging_.assign(size_t(kScreenW) * kScreenH, 0);
  painter_.SetLayout(layout);
  painter_.Invalidate();
  push_all_ = true;
  return true;
}

void SdlPresenter::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

std::string SdlPresenter::path() const {
  if (!renderer_) return window_ ? "surface" : "none";
  SDL_RendererInfo info{};
  const bool named = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name;
  return std::string("texture ") + (named ? info.name : "?");
}

void SdlPresenter::Invalidate() {
  painter_.Invalidate();
  push_all_ = true;
}

bool SdlPresenter::Present(const Machine& m, BlinkPhase phase) {
  if (!window_) return false;
  return renderer_ ? PresentRenderer(m, phase) : PresentSurface(m, phase);
}

bool SdlPresenter::PresentSurface(const Machine& m, BlinkPhase phase) {
  // Made anew by SDL after a resize; the painter sees the new pixels.
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  PixelLayout layout;
  if (!s || !LayoutOf(s->format, &layout)) return false;
  painter_.SetLayout(layout);
  const PaintTarget target{static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
  const FrameRect frame = FitFrame(s->w, s->h);
  lab_layer_.BeforePaint(painter_);
  dirty_ = painter_.Paint(m, phase, target, frame);
  lab_layer_.AfterPaint(target, frame, layout, dirty_);
  const auto& dirty = dirty_;
  if (push_all_) {
    push_all_ = false;
    SDL_UpdateWindowSurface(window_);
    return true;
  }
  if (dirty.empty()) return false;
  rects_.clear();
  for (const DirtyRect& r : dirty) rects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
  SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
  return true;
}

bool SdlPresenter::PresentRenderer(const Machine& m, BlinkPhase phase) {
  const int h = m.mode == VideoMode::Text ? kTextRows * kCellLines : kScreenH;
  const PaintTarget target{staging_.data(), kScreenW, kScreenW, h};
  lab_layer_.BeforePaint(painter_);
  dirty_ = painter_.Paint(m, phase, target, FrameRect{0, 0, kScreenW, h});
  lab_layer_.AfterPaint(target, FrameRect{0, 0, kScreenW, h}, painter_.layout(), dirty_);
  const auto& dirty = dirty_;
  if (dirty.empty() && !push_all_) return false;
  push_all_ = false;
  for (const DirtyRect& r : dirty) {
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_UpdateTexture(texture_, &rect, &staging_[size_t(r.y) * kScreenW + size_t(r.x)],
                      kScreenW * int(sizeof(uint32_t)));
  }
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const FrameRect f = FitFrame(out_w, out_h);
  const SDL_Rect src{0, 0, kScreenW, h}, dst{f.x, f.y, f.w, f.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);  // the back buffer holds nothing after a present
  SDL_RenderCopy(renderer_, texture_, &src, &dst);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace pc
