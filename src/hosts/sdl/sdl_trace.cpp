// Trace lines on standard error; the X server's key time set beside our clocks.
#include "hosts/sdl/sdl_trace.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pc {

namespace {

int64_t ClockUs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

// Only the first character counts: unset, empty, "0" or "01" leave tracing off, while "1" or "no"
// turn it on.
PresentTrace::PresentTrace() {
  const char* v = std::getenv("DIVEBOMB_TRACE_PRESENT");
  on_ = v && *v && *v != '0';
}

// SDL keeps these events disabled by default, so without this call Event would get no X key press
// to time.
void PresentTrace::Start() {
  if (on_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void PresentTrace::Event(const SDL_Event& e) {
  if (!on_) return;
  if (e.type == SDL_SYSWMEVENT) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* msg = e.syswm.msg;
    if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == KeyPress) {
      // The server's 32-bit millisecond time: put it beside our clock's.
      const int64_t real_us = ClockUs(CLOCK_REALTIME);
      const uint32_t now_ms = uint32_t(ClockUs(CLOCK_MONOTONIC) / 1000);
      // Unsigned subtraction gives the event's age even across the 32-bit wrap: now 5 and stamp
      // 4294967290 give 11 ms.
      const uint32_t behind_ms = now_ms - uint32_t(msg->msg.x11.event.xkey.time);
      std::fprintf(stderr, "xkey %lld\n", (long long)(real_us - int64_t(behind_ms) * 1000));
    }
#endif
    return;
  }
  // A key that types a character can give two lines, one for the press and one for its text.
  if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT)
    std::fprintf(stderr, "key %lld\n", (long long)ClockUs(CLOCK_REALTIME));
}

// WaitForInput comes here on every wake, so a repeated generation prints nothing; waited_ starts
// at 0, so neither does an initial generation 0.
void PresentTrace::Waiting(uint64_t generation) {
  if (!on_ || generation == waited_) return;
  waited_ = generation;
  std::fprintf(stderr, "wait %lld %llu\n", (long long)ClockUs(CLOCK_REALTIME),
               (unsigned long long)generation);
}

void PresentTrace::Presented(uint64_t generation, int64_t paint_us) {
  if (on_)
    std::fprintf(stderr, "present %lld %llu %lld\n", (long long)ClockUs(CLOCK_REALTIME),
                 (unsigned long long)generation, (long long)paint_us);
}

void PresentTrace::Path(const std::string& what) {
  if (on_) std::fprintf(stderr, "path %s\n", what.c_str());
}

}  // namespace pc
