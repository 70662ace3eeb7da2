// Full screen where no window manager runs (a kiosk: a bare X server). SDL
// asks the window manager for full screen and, when none is there to grant
// it, takes the desktop's size for the window's own while the X window keeps
// its old size and place: the picture is laid out for a screen the window
// does not have, and stays so after going back. Here the window itself is
// moved and sized to its display, and back to where it was on leaving; the
// X server's configure events then give SDL the real size.
#pragma once

#include <SDL.h>

namespace pc {

class X11Fullscreen {
 public:
  // After SDL_SetWindowFullscreen (on or off): when no window manager would,
  // puts the window over its display, or back where it was before.
  void Follow(SDL_Window* window, bool on);
 private:
  bool placed_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window before it was put there
};

}  // namespace pc
