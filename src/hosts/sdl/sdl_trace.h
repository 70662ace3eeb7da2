// Timestamps of the window's key events and presents on standard error, for
// measuring how long a key takes to show (DIVEBOMB_TRACE_PRESENT=1).
// Lines "xkey US" (the X server's time of a key press), "key US" (SDL handed a
// key over), "wait US GEN" (the program blocks for a key with the screen at
// generation GEN; once a generation), "present US GEN", in microseconds of CLOCK_REALTIME, so that scripts
// can set them beside `date +%s%N`. The X server stamps its events with
// milliseconds of CLOCK_MONOTONIC.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pc {

class PresentTrace {
 public:
  // Reads the environment.
  PresentTrace();
  // After SDL's video is up: when tracing, asks SDL for the window system's
  // own events too, so that a key's time can be that of its X event.
  void Start();
  bool on() const { return on_; }
  // An event from SDL: a window-system key event gives the key's time.
  void Event(const SDL_Event& e);
  // The program waits for a key; the screen is as it leaves it.
  void Waiting(uint64_t generation);
  // A frame of that generation went to the window.
  void Presented(uint64_t generation);

 private:
  bool on_ = false;
  uint64_t waited_ = 0;
};

inline int64_t ClockUs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

inline PresentTrace::PresentTrace() {
  const char* v = std::getenv("DIVEBOMB_TRACE_PRESENT");
  on_ = v && *v && *v != '0';
}

inline void PresentTrace::Start() {
  if (on_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

inline void PresentTrace::Event(const SDL_Event& e) {
  if (!on_) return;
  if (e.type == SDL_SYSWMEVENT) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* msg = e.syswm.msg;
    if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == KeyPress) {
      // The server's 32-bit millisecond time: put it beside our clock's.
      const int64_t real_us = ClockUs(CLOCK_REALTIME);
      const uint32_t now_ms = uint32_t(ClockUs(CLOCK_MONOTONIC) / 1000);
      const uint32_t behind_ms = now_ms - uint32_t(msg->msg.x11.event.xkey.time);
      std::fprintf(stderr, "xkey %lld\n", (long long)(real_us - int64_t(behind_ms) * 1000));
    }
#endif
    return;
  }
  if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT)
    std::fprintf(stderr, "key %lld\n", (long long)ClockUs(CLOCK_REALTIME));
}

inline void PresentTrace::Waiting(uint64_t generation) {
  if (!on_ || generation == waited_) return;
  waited_ = generation;
  std::fprintf(stderr, "wait %lld %llu\n", (long long)ClockUs(CLOCK_REALTIME),
               (unsigned long long)generation);
}

inline void PresentTrace::Presented(uint64_t generation) {
  if (on_)
    std::fprintf(stderr, "present %lld %llu\n", (long long)ClockUs(CLOCK_REALTIME),
                 (unsigned long long)generation);
}

}  // namespace pc
