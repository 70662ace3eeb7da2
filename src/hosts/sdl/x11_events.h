// Waiting on the X server's connection itself: a sleep that ends early when
// the server sends something, so a polling loop needs no event pump a pass.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace pc {

class X11Events {
 public:
  // Finds the window's X connection; false (and inactive) elsewhere.
  bool Open(SDL_Window* window);
  void Close() { fd_ = -1; display_ = nullptr; }
  bool active() const { return fd_ >= 0; }
  // Sleeps until the CLOCK_MONOTONIC time deadline_ns or until the server
  // has sent something. True when events may be waiting: in the socket, or
  // already read into the X library's queue.
  bool WaitUntil(int64_t deadline_ns) const;
  // Whether another client destroyed the window (X errors about it came in);
  // the host ends as if the window had been closed.
  static bool WindowGone();
  // After the window is destroyed here too: takes in the errors about it while
  // the handler above is in place (SDL puts Xlib's default back as it quits).
  void SyncErrors() const;
  // Whether events may be waiting, without sleeping.
  bool Ready() const { return WaitUntil(0); }

 private:
  int fd_ = -1;
  void* display_ = nullptr;
};

}  // namespace pc
