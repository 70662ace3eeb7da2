// The flight lab's layer over the picture: time marks along the paths, the
// bomb's velocity and its parts, a readout and the landing against the target.
#pragma once

#include <vector>

#include "hosts/common/flight_lab.h"
#include "hosts/common/frame_painter.h"
#include "hosts/common/pixel_rows.h"
#include "hosts/common/window_layout.h"

namespace pc {

// The velocity arrow's scale: screen pixels (of 640x480) per m/s.
constexpr double kArrowPxPerMs = 0.1;

// Draws the layer for the flight into t, where the 640x480 picture fills
// `frame`, lines and text at the target's own resolution. Returns the
// rectangles of t drawn on, for the painter to restore when the layer changes.
std::vector<DirtyRect> DrawLabOverlay(const LabFlight& f, const PaintTarget& t,
                                      const FrameRect& frame, const PixelLayout& layout = {});

}  // namespace pc
