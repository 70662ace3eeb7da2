// Drawing the overlay only where it or the picture under it changed: the marks
// that stay are drawn again over freshly painted rows alone, and of the
// readout's opaque box, which lies clear of them, the lines that change.
#include "hosts/common/lab_layer.h"

#include <algorithm>

#include "hosts/common/lab_overlay.h"

namespace pc {

namespace {

bool Overlaps(const DirtyRect& a, const DirtyRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Same(const DirtyRect& a, const DirtyRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool MeetsAny(const DirtyRect& r, const std::vector<DirtyRect>& list) {
  return std::any_of(list.begin(), list.end(), [&](const DirtyRect& o) { return Overlaps(r, o); });
}

bool HasSame(const std::vector<DirtyRect>& list, const DirtyRect& r) {
  return std::any_of(list.begin(), list.end(), [&](const DirtyRect& o) { return Same(r, o); });
}

}  // namespace

void LabLayer::BeforePaint(FramePainter& painter) {
  if (!changed()) return;
  if (!flight_ || !placed_) {
    for (const DirtyRect& r : marks_) painter.Repaint(r);
    if (box_.w > 0) painter.Repaint(box_);
    marks_.clear();
    box_ = {};
    box_lines_.clear();
    return;
  }
  // A shape at the same rectangle is the same shape: only those that went
  // are painted over, only those that came are drawn.
  const OverlayRects plan = DrawLabOverlay(*flight_, target_, frame_, layout_, nullptr,
                                           {.time_scale = time_scale_, .part = OverlayPart::kMarks, .plan = true});
  for (const DirtyRect& r : marks_)
    if (!HasSame(plan.covered, r)) painter.Repaint(r);
  fresh_.clear();
  for (const DirtyRect& r : plan.covered)
    if (!HasSame(marks_, r)) fresh_.push_back(r);
  if (!Same(plan.readout, box_)) {
    if (box_.w > 0) painter.Repaint(box_);
    box_stale_ = true;
  }
}

void LabLayer::AfterPaint(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
                          std::vector<DirtyRect>& dirty) {
  if (!flight_) {
    marks_.clear();  // painted over already by BeforePaint's rows
    box_ = {};
    box_lines_.clear();
    drawn_ = false;
    return;
  }
  const bool moved = !placed_ || !(t == target_) || frame.x != frame_.x || frame.y != frame_.y ||
                     frame.w != frame_.w || frame.h != frame_.h || !(layout == layout_);
  placed_ = true;
  target_ = t;
  frame_ = frame;
  layout_ = layout;
  const bool whole = !drawn_ || moved;
  const std::vector<DirtyRect> painted = dirty;
  // The marks: all of them once, then those new and those painted over.
  if (whole || !fresh_.empty() || std::any_of(marks_.begin(), marks_.end(),
                                              [&](const DirtyRect& r) { return MeetsAny(r, painted); })) {
    std::vector<DirtyRect> only = painted;
    only.insert(only.end(), fresh_.begin(), fresh_.end());
    const OverlayRects drawn = DrawLabOverlay(*flight_, t, frame, layout, whole ? nullptr : &only,
                                              {.time_scale = time_scale_, .part = OverlayPart::kMarks});
    marks_ = drawn.covered;
    dirty.insert(dirty.end(), drawn.drawn.begin(), drawn.drawn.end());
  }
  fresh_.clear();
  // The readout: whole when the painter painted over it, else the lines that changed.
  if (whole || box_stale_ || MeetsAny(box_, painted)) {
    const OverlayRects drawn = DrawLabOverlay(*flight_, t, frame, layout, nullptr,
                                              {.time_scale = time_scale_, .part = OverlayPart::kReadout});
    box_ = drawn.readout;
    box_lines_ = drawn.readout_lines;
    dirty.push_back(box_);
  } else if (revision_ != drawn_revision_) {
    const OverlayRects drawn =
        DrawLabOverlay(*flight_, t, frame, layout, nullptr,
                       {.time_scale = time_scale_, .part = OverlayPart::kReadout, .readout_before = &box_lines_});
    box_lines_ = drawn.readout_lines;
    dirty.insert(dirty.end(), drawn.drawn.begin(), drawn.drawn.end());
  }
  box_stale_ = false;
  drawn_ = true;
  drawn_revision_ = revision_;
}

}  // namespace pc
