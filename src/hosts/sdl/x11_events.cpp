// The connection's descriptor and the X library's queue length come from
// Xlib's own macros on the Display SDL hands out: no X library call a pass.
#include "hosts/sdl/x11_events.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>
#include <ctime>

namespace pc {

bool X11Events::Open(SDL_Window* window) {
  Close();
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
    display_ = info.info.x11.display;
    fd_ = ConnectionNumber(info.info.x11.display);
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
