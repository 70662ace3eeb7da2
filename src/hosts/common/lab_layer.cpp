// Drawing the overlay only when it or the picture under it changed: a layer
// that stays the same is drawn again over freshly painted rows alone.
#include "hosts/common/lab_layer.h"

#include "hosts/common/lab_overlay.h"

namespace pc {

namespace {

bool Overlaps(const DirtyRect& a, const DirtyRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void LabLayer::BeforePaint(FramePainter& painter) {
  if (!changed()) return;
  for (const DirtyRect& r : rects_) painter.Repaint(r);
}

void LabLayer::AfterPaint(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
                          std::vector<DirtyRect>& dirty) {
  if (!flight_) {
    rects_.clear();  // painted over already by BeforePaint's rows
    drawn_ = false;
    return;
  }
  bool redraw = changed();
  for (size_t i = 0; i < dirty.size() && !redraw; ++i)
    for (const DirtyRect& r : rects_)
      if (Overlaps(dirty[i], r)) {
        redraw = true;
        break;
      }
  if (!redraw) return;
  rects_ = DrawLabOverlay(*flight_, t, frame, layout);
  dirty.insert(dirty.end(), rects_.begin(), rects_.end());
  drawn_ = true;
  drawn_revision_ = revision_;
}

}  // namespace pc
