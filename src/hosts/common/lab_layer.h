// The lab's overlay kept on a painted picture: where it changes or goes away
// the painter paints the picture there again, and it is drawn after the painter.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/common/flight_lab.h"
#include "hosts/common/frame_painter.h"

namespace pc {

class LabLayer {
 public:
  // What the layer is to show: a flight (null for nothing) at a revision of
  // the lab (FlightLab::revision).
  void Set(const LabFlight* flight, uint64_t revision) {
    flight_ = flight;
    revision_ = revision;
  }
  // Whether the picture lacks what Set asked for.
  bool changed() const { return (flight_ != nullptr) != drawn_ || (flight_ && revision_ != drawn_revision_); }

  // Before painting: a changed layer's old rectangles are to be painted anew.
  void BeforePaint(FramePainter& painter);
  // After painting into t: draws the layer where it changed or where the
  // painter painted over it, and adds the rectangles it drew to `dirty`.
  void AfterPaint(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
                  std::vector<DirtyRect>& dirty);

 private:
  const LabFlight* flight_ = nullptr;
  uint64_t revision_ = 0, drawn_revision_ = 0;
  bool drawn_ = false;
  std::vector<DirtyRect> rects_;  // where it was drawn last
};

}  // namespace pc
