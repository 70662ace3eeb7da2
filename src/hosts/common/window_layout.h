// Where the emulated monitor's 4:3 picture goes in a window, and how large the
// window opens: whole multiples of 640x480 where they fit, black around them.
#pragma once

namespace pc {

struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const FrameRect&) const = default;
};

// The picture inside a drawable area of w x h pixels: the largest whole
// multiple of 640x480 that fits, centred; in an area smaller than 640x480 the
// largest 4:3 rectangle.
FrameRect FitFrame(int w, int h);

// The window's scale: the one asked for (requested > 0), else 2 where the
// usable desktop area has room for it and its title bar, else 1.
int WindowScale(int requested, int usable_w, int usable_h);

}  // namespace pc
