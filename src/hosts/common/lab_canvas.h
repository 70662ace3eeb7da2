// A small pen over a paint target for the hosts' layers: points of the
// 640x480 picture placed in its frame, lines, boxes and 8x8 text, clipped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "hosts/common/frame_painter.h"
#include "hosts/common/pixel_rows.h"
#include "hosts/common/window_layout.h"

namespace pc {

class LabCanvas {
 public:
  // With `only`, a shape is drawn only where it meets one of those rectangles
  // of the target (the rest of the layer is on the picture already).
  LabCanvas(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
            const std::vector<DirtyRect>* only = nullptr);

  // Planning: every shape's rectangle is kept as if drawn, and no pixel is.
  void set_plan(bool plan) { plan_ = plan; }

  // The target's pixel of a point of the 640x480 picture.
  int X(double sx) const;
  int Y(double sy) const;
  // The text's size: whole multiples of the 8x8 font, as the picture is scaled.
  int text_scale() const { return text_scale_; }

  // Colours are 0xRRGGBB. Points are in picture coordinates; `px` sizes in
  // the target's pixels.
  void Line(double x0, double y0, double x1, double y1, uint32_t rgb);
  // A filled box with a one-pixel rim, row by row.
  void Box(double x, double y, double w, double h, uint32_t fill, uint32_t rim);
  void Cross(double x, double y, int arm_px, uint32_t rgb);
  // Text in the active code page's bytes, in its 8x8 font, with its top-left
  // corner at the point; its width in picture pixels is 8 per character.
  void Text(double x, double y, std::string_view bytes, uint32_t rgb);

  // The rectangles of every shape, in the target's pixels, and of those drawn.
  const std::vector<DirtyRect>& covered() const { return covered_; }
  const std::vector<DirtyRect>& drawn() const { return drawn_; }

 private:
  void Plot(int x, int y, uint32_t packed);
  // Pixels x0..x1 of row y, clipped.
  void Span(int x0, int x1, int y, uint32_t packed);
  // Keeps the shape's rectangle (inclusive corners, clipped); false when the
  // shape need not be drawn.
  bool Mark(int x0, int y0, int x1, int y1);

  PaintTarget t_;
  FrameRect frame_;
  PixelLayout layout_;
  int text_scale_ = 1;
  const std::vector<DirtyRect>* only_ = nullptr;
  bool plan_ = false;
  std::vector<DirtyRect> covered_, drawn_;
};

}  // namespace pc
