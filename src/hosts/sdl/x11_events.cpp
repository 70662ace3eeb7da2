// The connection's descriptor and the X library's queue length come from
// Xlib's own macros on the Display SDL hands out: no X library call a pass.
#include "hosts/sdl/x11_events.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#include <poll.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pc {

namespace {

std::atomic<bool> window_gone{false};

#if defined(SDL_VIDEO_DRIVER_X11)
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);
ErrorHandler previous_handler = nullptr;

// A window or its drawable that no longer exists: another client destroyed
// it. Every other error goes to the handler that was there before.
int OnXError(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable) {
    window_gone = true;
    return 0;
  }
  return previous_handler ? previous_handler(d, e) : 0;
}

// The connection itself was cut (xkill, or the server went away): Xlib
// allows no return from here, so the program ends as a closed window does.
int OnXIoError(Display*) {
  std::fflush(nullptr);
  std::_Exit(0);
}

// Xlib is the one SDL loaded; its handlers are set through it, so the window
// program links no X library of its own.
void InstallHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  auto set_error = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
  auto set_io = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(dlsym(x11, "XSetIOErrorHandler"));
  if (set_error) previous_handler = set_error(OnXError);
  if (set_io) set_io(OnXIoError);
}
#endif

}  // namespace

bool X11Events::WindowGone() { return window_gone; }

void X11Events::SyncErrors() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!display_) return;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  auto sync = x11 ? reinterpret_cast<int (*)(Display*, Bool)>(dlsym(x11, "XSync")) : nullptr;
  if (sync) sync(static_cast<Display*>(display_), False);
#endif
}

bool X11Events::Open(SDL_Window* window) {
  Close();
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(info.info.x11.display);
    // A window destroyed by another client ends the lesson as a closed window
    // does, not through Xlib's default handler (its raw message, exit code 1).
    InstallHandlers();
  }
#else
  (void)window;
#endif
  return active();
}

bool X11Events::WaitUntil(int64_t deadline_ns) const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!active()) return true;
  // The queue's length as the XQLength macro of old read it.
  if (reinterpret_cast<_XPrivDisplay>(display_)->qlen > 0) return true;
  pollfd p{fd_, POLLIN, 0};
  for (;;) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t left = deadline_ns - (int64_t(now.tv_sec) * 1000000000 + now.tv_nsec);
    const timespec wait{time_t(left > 0 ? left / 1000000000 : 0), long(left > 0 ? left % 1000000000 : 0)};
    const int n = ppoll(&p, 1, &wait, nullptr);
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return true;
  }
#else
  (void)deadline_ns;
  return true;
#endif
}

}  // namespace pc
