// The graphics device's filled shapes and lines: bar, fillpoly, fillellipse,
// line and lineto, in the current colours and fill style.
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "pc/graph.h"
#include "pc/graph_raster.h"
#include "pc/machine.h"

namespace pc {
namespace {

// Half the width of row dy of a filled ellipse: the pixels whose centres lie
// within the ellipse of radii rx + 1/2 and ry + 1/2, so that a circle of radius
// r reaches r pixels from the centre on both axes and looks round. -1 past the
// rows of the ellipse.
int64_t EllipseHalfWidth(int64_t rx, int64_t ry, int64_t dy) {
  dy = std::llabs(dy);
  if (dy > ry) return -1;
  const double t = double(dy) / (double(ry) + 0.5);
  return int64_t(std::floor((double(rx) + 0.5) * std::sqrt(1.0 - t * t)));
}

}  // namespace

// ---- Filled shapes ----

void bar(int x1, int y1, int x2, int y2) {
  Machine& m = machine();
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kMaxX);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kMaxY);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) FillSpan(m.vga, m.graph, y, left, right);
  m.Touch();
}

void fillpoly(int numpoints, const PointType* points) {
  if (numpoints <= 0 || points == nullptr) return;
  Machine& m = machine();
  const int n = numpoints;
  if (n >= 3) {
    int ymin = points[0].y, ymax = points[0].y;
    for (int i = 1; i < n; ++i) {
      ymin = std::min<int>(ymin, points[i].y);
      ymax = std::max<int>(ymax, points[i].y);
    }
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, kMaxY);
    // Each row is filled between pairs of edge crossings (even-odd rule); an
    // edge covers the rows from its upper end up to, not including, its lower
    // end, so a vertex between two edges counts once. A pixel is filled when
    // its centre lies between the crossings, exactly in integers.
    struct Crossing {
      int64_t num, den;  // x = num / den, den > 0
    };
    std::vector<Crossing> xs;
    xs.reserve(size_t(n));
    for (int y = ymin; y <= ymax; ++y) {
      xs.clear();
      for (int i = 0; i < n; ++i) {
        const PointType& p = points[i];
        const PointType& q = points[(i + 1) % n];
        if (p.y == q.y) continue;
        const PointType& top = p.y < q.y ? p : q;
        const PointType& bot = p.y < q.y ? q : p;
        if (y < top.y || y >= bot.y) continue;
        const int64_t den = int64_t(bot.y) - top.y;
        xs.push_back({int64_t(top.x) * den + (int64_t(y) - top.y) * (int64_t(bot.x) - top.x), den});
      }
      // In order of x, by insertion: a scan line crosses few edges, and
      // std::sort's code would weigh 1.8 KB in the web page. Crossings of the
      // same x give the same span in any order.
      for (size_t k = 1; k < xs.size(); ++k)
        for (size_t j = k; j > 0 && xs[j].num * xs[j - 1].den < xs[j - 1].num * xs[j].den; --j)
          std::swap(xs[j], xs[j - 1]);
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const Crossing& a = xs[k];
        const Crossing& b = xs[k + 1];
        // ceil(a) .. floor(b)
        int64_t from = a.num / a.den;
        if (a.num % a.den != 0 && a.num > 0) ++from;
        int64_t to = b.num / b.den;
        if (b.num % b.den != 0 && b.num < 0) --to;
        FillSpan(m.vga, m.graph, y, from, to);
      }
    }
  }
  // The closed outline, over the fill.
  for (int i = 0; i < n; ++i) {
    const PointType& p = points[i];
    const PointType& q = points[(i + 1) % n];
    DrawLine(m.vga, p.x, p.y, q.x, q.y, m.graph.color);
  }
  m.Touch();
}

void fillellipse(int x, int y, int xradius, int yradius) {
  Machine& m = machine();
  const int64_t rx = std::llabs(int64_t(xradius)), ry = std::llabs(int64_t(yradius));
  const int64_t cy = y, cx = x;
  const int64_t dy_from = std::max<int64_t>(-ry, -cy);
  const int64_t dy_to = std::min<int64_t>(ry, kMaxY - cy);
  if (dy_from > dy_to) return;
  for (int64_t dy = dy_from; dy <= dy_to; ++dy) {
    const int64_t w = EllipseHalfWidth(rx, ry, dy);
    FillSpan(m.vga, m.graph, cy + dy, cx - w, cx + w);
  }
  // The outline: in each row the pixels that the next row outwards does not
  // cover, at least the two ends, which keeps it closed where it runs flat.
  for (int64_t dy = dy_from; dy <= dy_to; ++dy) {
    const int64_t w = EllipseHalfWidth(rx, ry, dy);
    const int64_t outer = EllipseHalfWidth(rx, ry, std::llabs(dy) + 1);
    const int64_t inner = std::min(outer + 1, w);
    Span(m.vga, cy + dy, cx + inner, cx + w, 0xFF, m.graph.color);
    Span(m.vga, cy + dy, cx - w, cx - inner, 0xFF, m.graph.color);
  }
  m.Touch();
}

// ---- Lines and pixels ----

void line(int x1, int y1, int x2, int y2) {
  Machine& m = machine();
  DrawLine(m.vga, x1, y1, x2, y2, m.graph.color);
  m.Touch();
}

void lineto(int x, int y) {
  Machine& m = machine();
  DrawLine(m.vga, m.graph.cp_x, m.graph.cp_y, x, y, m.graph.color);
  m.graph.cp_x = x;
  m.graph.cp_y = y;
  m.Touch();
}

}  // namespace pc
