// Timestamps of the window's key events and presents on standard error, for
// measuring how long a key takes to show (DIVEBOMB_TRACE_PRESENT=1).
// Lines "xkey US" (the X server's time of a key press), "key US" (SDL handed a
// key over), "wait US GEN" (the program blocks for a key with the screen at
// generation GEN; once a generation), "present US GEN PAINT" (PAINT: the
// microseconds of processor time the present took to paint and push), "path WHAT" (how the
// window is drawn: "surface", or "texture" and SDL's renderer), in microseconds of CLOCK_REALTIME, so that scripts
// can set them beside `date +%s%N`. The X server stamps its events with
// milliseconds of CLOCK_MONOTONIC.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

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
  // A frame of that generation went to the window, for paint_us of processor time.
  void Presented(uint64_t generation, int64_t paint_us);
  // How the window is drawn (SdlPresenter::path).
  void Path(const std::string& what);

 private:
  bool on_ = false;
  uint64_t waited_ = 0;
};

}  // namespace pc
