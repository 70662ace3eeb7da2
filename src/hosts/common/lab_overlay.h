// The flight lab's layer over the picture: time marks along the paths, the
// bomb's velocity and its parts, a readout and the landing against the target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/flight_lab.h"
#include "hosts/common/frame_painter.h"
#include "hosts/common/pixel_rows.h"
#include "hosts/common/window_layout.h"

namespace pc {

// The velocity arrow's scale: screen pixels (of 640x480) per m/s.
constexpr double kArrowPxPerMs = 0.1;

// The layer's parts: the marks (all but the readout) and the readout's box,
// which is opaque and lies where the marks do not.
enum class OverlayPart : uint8_t { kMarks = 1, kReadout = 2, kAll = 3 };

struct OverlayView {
  double time_scale = 0;  // the flight's seconds per second on the screen; 0: not said
  OverlayPart part = OverlayPart::kAll;
  bool plan = false;  // find where the shapes lie, draw nothing
  // The readout's lines on the picture now: only the lines that differ from
  // them are drawn anew, each on its own band of the box.
  const std::vector<std::string>* readout_before = nullptr;
};

// Where a layer lies on the target and what of it was drawn, in its pixels;
// the texts it wrote (UTF-8, in the current language), in order; the
// readout's box and its lines, which change together with its picture.
struct OverlayRects {
  std::vector<DirtyRect> covered, drawn;
  std::vector<std::string> texts;
  DirtyRect readout{};
  std::vector<std::string> readout_lines;
};

// Draws the layer for the flight into t, where the 640x480 picture fills
// `frame`, lines and text at the target's own resolution; with `only`, just
// its shapes that meet those rectangles. The painter restores `covered` when
// the layer changes or goes.
OverlayRects DrawLabOverlay(const LabFlight& f, const PaintTarget& t, const FrameRect& frame,
                            const PixelLayout& layout = {},
                            const std::vector<DirtyRect>* only = nullptr, const OverlayView& view = {});

}  // namespace pc
