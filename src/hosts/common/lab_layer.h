// The lab's overlay kept on a painted picture: where it changes or goes away
// the painter paints the picture there again, and it is drawn after the painter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/flight_lab.h"
#include "hosts/common/frame_painter.h"

namespace pc {

class LabLayer {
 public:
  // What the layer is to show: a flight (null for nothing) at a revision of
  // the lab (FlightLab::revision), its readout telling the time scale
  // (FlightLab::time_scale).
  void Set(const LabFlight* flight, uint64_t revision, double time_scale = 0) {
    flight_ = flight;
    revision_ = revision;
    time_scale_ = time_scale;
  }
  // Whether the picture lacks what Set asked for.
  bool changed() const { return (flight_ != nullptr) != drawn_ || (flight_ && revision_ != drawn_revision_); }

  // Before painting: of a changed layer, the marks that went and, when it
  // went or moved, the readout are to be painted anew.
  void BeforePaint(FramePainter& painter);
  // After painting into t: draws the marks that are new or that the painter
  // painted over, and the readout when its lines changed or the painter
  // painted over it; adds the rectangles it drew to `dirty`.
  void AfterPaint(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
                  std::vector<DirtyRect>& dirty);

 private:
  const LabFlight* flight_ = nullptr;
  uint64_t revision_ = 0, drawn_revision_ = 0;
  double time_scale_ = 0;
  bool drawn_ = false;
  std::vector<DirtyRect> marks_;  // where the marks were drawn last
  std::vector<DirtyRect> fresh_;  // the marks' rectangles new since then
  DirtyRect box_{};               // where the readout was drawn last
  std::vector<std::string> box_lines_;  // and its lines
  bool box_stale_ = false;        // the readout is to be drawn whole
  // Where the layer was drawn last, for planning the next one.
  bool placed_ = false;
  PaintTarget target_;
  FrameRect frame_;
  PixelLayout layout_;
};

}  // namespace pc
