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
  const bool whole = changed();
  bool meets = whole;
  for (size_t i = 0; i < dirty.size() && !meets; ++i)
    for (const DirtyRect& r : rects_)
      if (Overlaps(dirty[i], r)) {
        meets = true;
        break;
      }
  if (!meets) return;
  // The same layer is drawn again only where the painter painted over it.
  const std::vector<DirtyRect> painted = dirty;
  OverlayRects drawn = DrawLabOverlay(*flight_, t, frame, layout, whole ? nullptr : &painted);
  rects_ = std::move(drawn.covered);
  dirty.insert(dirty.end(), drawn.drawn.begin(), drawn.drawn.end());
  drawn_ = true;
  drawn_revision_ = revision_;
}

}  // namespace pc
