// The pen's drawing: every pixel clipped to the frame, each shape's bounding
// rectangle kept so that the painter can put the picture back under it.
#include "hosts/common/lab_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pc/code_page.h"

namespace pc {

// Draws lines, boxes, crosses and text over the picture, from positions in a 640 by 480 space that
// X and Y map to the frame. Each shape first passes its bounds to Mark, which records them and
// tells whether to draw; Plot and Span then clip the pixels. With a list in only, shapes that meet
// none of its rectangles are recorded but not drawn. The list is held by pointer and must stay
// alive while shapes are drawn.
LabCanvas::LabCanvas(const PaintTarget& t, const FrameRect& frame, const PixelLayout& layout,
                     const std::vector<DirtyRect>* only)
    : t_(t), frame_(frame), layout_(layout), text_scale_(std::max(1, frame.w / 640)), only_(only) {}

// Rounds down rather than towards zero, so in a frame 640 wide -0.5 gives column -1, which is
// clipped, and not column 0.
int LabCanvas::X(double sx) const { return frame_.x + int(std::floor(sx * frame_.w / 640.0)); }
int LabCanvas::Y(double sy) const { return frame_.y + int(std::floor(sy * frame_.h / 480.0)); }

void LabCanvas::Plot(int x, int y, uint32_t packed) {
  if (x < frame_.x || y < frame_.y || x >= frame_.x + frame_.w || y >= frame_.y + frame_.h) return;
  if (x >= t_.w || y >= t_.h || x < 0 || y < 0) return;
  t_.pixels[size_t(y) * size_t(t_.pitch) + size_t(x)] = packed;
}

// Both ends are included, so x0 == x1 fills one pixel.
void LabCanvas::Span(int x0, int x1, int y, uint32_t packed) {
  if (y < std::max(frame_.y, 0) || y >= std::min(frame_.y + frame_.h, t_.h)) return;
  x0 = std::max({x0, frame_.x, 0});
  x1 = std::min({x1, frame_.x + frame_.w - 1, t_.w - 1});
  if (x1 >= x0) std::fill_n(t_.pixels + size_t(y) * size_t(t_.pitch) + size_t(x0), size_t(x1 - x0 + 1), packed);
}

// Takes inclusive corners. A shape wholly outside the frame is not recorded. Otherwise its clipped
// bounds go to covered_, and to drawn_ as well if they meet the list; while plan_ is set the
// answer is false, so the rectangles are gathered without touching a pixel.
bool LabCanvas::Mark(int x0, int y0, int x1, int y1) {
  x0 = std::max({x0, frame_.x, 0});
  y0 = std::max({y0, frame_.y, 0});
  x1 = std::min({x1, frame_.x + frame_.w - 1, t_.w - 1});
  y1 = std::min({y1, frame_.y + frame_.h - 1, t_.h - 1});
  if (x1 < x0 || y1 < y0) return false;
  const DirtyRect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  covered_.push_back(r);
  bool meets = !only_;
  for (size_t i = 0; only_ && i < only_->size() && !meets; ++i) {
    const DirtyRect& o = (*only_)[i];
    // Rectangles that only share an edge don't meet: one covering columns 0 to 7 and one starting
    // at 8 fail at 8 < 8.
    meets = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
  }
  if (meets) drawn_.push_back(r);
  return meets && !plan_;
}

void LabCanvas::Line(double sx0, double sy0, double sx1, double sy1, uint32_t rgb) {
  const uint32_t c = Pack(rgb, layout_);
  int x0 = X(sx0), y0 = Y(sy0);
  const int x1 = X(sx1), y1 = Y(sy1);
  // Lines far off the picture are not walked pixel by pixel.
  const int limit = 4 * (frame_.w + frame_.h);
  // Such a line is dropped whole and not recorded; for a 640 by 480 frame the limit is 4480 pixels
  // either way.
  if (std::abs(x1 - x0) > limit || std::abs(y1 - y0) > limit) return;
  if (!Mark(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))) return;
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Integer line stepping, with dy kept negative so that err balances both axes. From (0,0) to
  // (4,2) err starts at 2 and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2). The end test
  // follows the plot, so a line of no length still draws one pixel.
  for (int err = dx + dy;;) {
    Plot(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void LabCanvas::Box(double sx, double sy, double sw, double sh, uint32_t fill, uint32_t rim) {
  // The far edge is the next position less one, so boxes 0 to 10 and 10 to 20 fill columns 0 to 9
  // and 10 to 19 at 1x. A box that shrinks to nothing is turned away by Mark.
  const int x0 = X(sx), y0 = Y(sy), x1 = X(sx + sw) - 1, y1 = Y(sy + sh) - 1;
  if (!Mark(x0, y0, x1, y1)) return;
  const uint32_t f = Pack(fill, layout_), r = Pack(rim, layout_);
  for (int y = y0; y <= y1; ++y) {
    if (y == y0 || y == y1) {
      Span(x0, x1, y, r);
      continue;
    }
    Plot(x0, y, r);
    Span(x0 + 1, x1 - 1, y, f);
    Plot(x1, y, r);
  }
}

void LabCanvas::Cross(double sx, double sy, int arm, uint32_t rgb) {
  const uint32_t c = Pack(rgb, layout_);
  const int x = X(sx), y = Y(sy);
  // The arm is in target pixels and doesn't grow with the frame: 3 gives a cross 7 pixels wide.
  if (!Mark(x - arm, y - arm, x + arm, y + arm)) return;
  for (int i = -arm; i <= arm; ++i) {
    Plot(x + i, y, c);
    Plot(x, y + i, c);
  }
}

void LabCanvas::Text(double sx, double sy, std::string_view bytes, uint32_t rgb) {
  const uint32_t c = Pack(rgb, layout_);
  const int x0 = X(sx), y0 = Y(sy), k = text_scale_;
  const unsigned char* font = ActiveFont(8);
  // Empty text puts x1 before x0, and Mark then returns false.
  const int x1 = x0 + int(bytes.size()) * 8 * k - 1, y1 = y0 + 8 * k - 1;
  if (!Mark(x0, y0, x1, y1)) return;
  // Text wholly inside may skip Plot's test on each pixel; the two quick paths below write
  // unchecked and depend on this.
  const bool inside = x0 >= std::max(frame_.x, 0) && y0 >= std::max(frame_.y, 0) &&
                      x1 < std::min(frame_.x + frame_.w, t_.w) && y1 < std::min(frame_.y + frame_.h, t_.h);
  if (inside && k == 1) {  // the common case, written straight into the rows
    for (int row = 0; row < 8; ++row) {
      uint32_t* out = t_.pixels + size_t(y0 + row) * size_t(t_.pitch) + size_t(x0);
      for (size_t i = 0; i < bytes.size(); ++i, out += 8) {
        // The cast keeps bytes above 127 from becoming negative indexes. Each glyph is 8 bytes,
        // one per row, with the leftmost pixel in the top bit; clear bits leave the picture
        // showing.
        const unsigned bits = font[static_cast<unsigned char>(bytes[i]) * 8 + row];
        for (int col = 0; bits && col < 8; ++col)
          if (bits & (0x80u >> col)) out[col] = c;
      }
    }
    return;
  }
  if (inside) {  // scaled: each bit a k x k block of whole row spans
    for (int row = 0; row < 8; ++row)
      for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned bits = font[static_cast<unsigned char>(bytes[i]) * 8 + row];
        for (int col = 0; bits && col < 8; ++col)
          if (bits & (0x80u >> col)) {
            // With k = 2, column 3 of the second character starts at x0 + (8 + 3) * 2 = x0 + 22.
            const int x = x0 + (int(i) * 8 + col) * k;
            for (int dy = 0; dy < k; ++dy)
              std::fill_n(t_.pixels + size_t(y0 + row * k + dy) * size_t(t_.pitch) + size_t(x), size_t(k), c);
          }
      }
    return;
  }
  // Text crossing an edge goes pixel by pixel through Plot, which drops the part outside.
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(bytes[i]);
    for (int row = 0; row < 8; ++row) {
      const unsigned bits = font[ch * 8 + row];
      for (int col = 0; col < 8; ++col)
        if (bits & (0x80u >> col))
          for (int dy = 0; dy < k; ++dy)
            for (int dx = 0; dx < k; ++dx) Plot(x0 + (int(i) * 8 + col) * k + dx, y0 + row * k + dy, c);
    }
  }
}

}  // namespace pc
