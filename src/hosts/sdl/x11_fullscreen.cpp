// The window is moved through the X library SDL loaded, as in x11_events.cpp:
// the window program links no X library of its own.
#include "hosts/sdl/x11_fullscreen.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace pc {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The few Xlib calls needed, from the library already in the process.
struct Xlib {
  Xlib() : lib(dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {
    if (!lib) return;
    get_geometry = reinterpret_cast<decltype(get_geometry)>(dlsym(lib, "XGetGeometry"));
    get_attributes = reinterpret_cast<decltype(get_attributes)>(dlsym(lib, "XGetWindowAttributes"));
    move_resize = reinterpret_cast<decltype(move_resize)>(dlsym(lib, "XMoveResizeWindow"));
    raise = reinterpret_cast<decltype(raise)>(dlsym(lib, "XRaiseWindow"));
    flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
  }
  ~Xlib() {
    if (lib) dlclose(lib);
  }
  Xlib(const Xlib&) = delete;
  Xlib& operator=(const Xlib&) = delete;
  bool ok() const { return get_geometry && get_attributes && move_resize && raise && flush; }

  void* lib;
  Status (*get_geometry)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                         unsigned*) = nullptr;
  Status (*get_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
  int (*move_resize)(Display*, Window, int, int, unsigned, unsigned) = nullptr;
  int (*raise)(Display*, Window) = nullptr;
  int (*flush)(Display*) = nullptr;
};

// A window manager is the client that redirects the root's children's
// configure and map requests; with none, a top-level window is a plain child
// of the root and takes its size and place as asked.
bool Unmanaged(const Xlib& x, Display* d, Window root) {
  XWindowAttributes a{};
  return x.get_attributes(d, root, &a) && !(a.all_event_masks & SubstructureRedirectMask);
}

}  // namespace

void X11Fullscreen::Follow(SDL_Window* window, bool on) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const Xlib x;
  if (!x.ok()) return;
  Display* d = info.info.x11.display;
  const Window w = info.info.x11.window;
  Window root = 0;
  int wx = 0, wy = 0;
  unsigned ww = 0, wh = 0, border = 0, depth = 0;
  if (!x.get_geometry(d, w, &root, &wx, &wy, &ww, &wh, &border, &depth)) return;
  if (!Unmanaged(x, d, root)) return;  // full screen is the window manager's to give
  if (on) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    if (!placed_) windowed_ = SDL_Rect{wx, wy, int(ww), int(wh)};
    placed_ = true;
    x.move_resize(d, w, bounds.x, bounds.y, unsigned(bounds.w), unsigned(bounds.h));
    x.raise(d, w);
  } else if (placed_) {
    placed_ = false;
    x.move_resize(d, w, windowed_.x, windowed_.y, unsigned(windowed_.w), unsigned(windowed_.h));
  }
  x.flush(d);
}

#else

void X11Fullscreen::Follow(SDL_Window*, bool) {}

#endif

}  // namespace pc
