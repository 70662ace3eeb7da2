// The graphics device: drawing operations on the VGA planes of the bound
// machine, clipped to the 640x480 screen.
#include "platform/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/fonts.h"
#include "platform/machine.h"

namespace pc {

namespace {

__extension__ typedef __int128 Wide;  // products of two 33-bit line extents

constexpr int kMaxX = kScreenW - 1;
constexpr int kMaxY = kScreenH - 1;

// ---- Plane access (callers clip; every coordinate here is on the screen) ----

inline void Plot(VgaState& v, int x, int y, int color) {
  const int off = y * kPlaneBytesPerRow + (x >> 3);
  const uint8_t bit = uint8_t(0x80 >> (x & 7));
  for (int p = 0; p < 4; ++p) {
    if (color & (1 << p))
      v.planes[p][off] |= bit;
    else
      v.planes[p][off] &= uint8_t(~bit);
  }
}

inline void PlotClipped(VgaState& v, int64_t x, int64_t y, int color) {
  if (x < 0 || y < 0 || x > kMaxX || y > kMaxY) return;
  Plot(v, int(x), int(y), color);
}

inline int Read(const VgaState& v, int x, int y) {
  const int off = y * kPlaneBytesPerRow + (x >> 3);
  const int bit = 7 - (x & 7);
  return ((v.planes[0][off] >> bit) & 1) | (((v.planes[1][off] >> bit) & 1) << 1) |
         (((v.planes[2][off] >> bit) & 1) << 2) | (((v.planes[3][off] >> bit) & 1) << 3);
}

// Row x1..x2 of line y (clipped here) in a pattern byte: set bits take `color`,
// clear bits colour 0. Whole bytes of the planes at a time.
void Span(VgaState& v, int64_t y, int64_t x1, int64_t x2, uint8_t pattern, int color) {
  if (y < 0 || y > kMaxY) return;
  x1 = std::max<int64_t>(x1, 0);
  x2 = std::min<int64_t>(x2, kMaxX);
  if (x1 > x2) return;
  const int first = int(x1) >> 3, last = int(x2) >> 3;
  const int row = int(y) * kPlaneBytesPerRow;
  for (int b = first; b <= last; ++b) {
    uint8_t mask = 0xFF;
    if (b == first) mask &= uint8_t(0xFF >> (x1 & 7));
    if (b == last) mask &= uint8_t(0xFF << (7 - (x2 & 7)));
    for (int p = 0; p < 4; ++p) {
      const uint8_t value = (color & (1 << p)) ? pattern : 0;
      uint8_t& cell = v.planes[p][row + b];
      cell = uint8_t((cell & ~mask) | (value & mask));
    }
  }
}

// ---- Fill style ----

// The pattern byte of screen row y for the current fill style; the patterns
// are anchored to the screen, bit 7 at the columns divisible by 8.
uint8_t PatternRow(const GraphState& g, int64_t y) {
  switch (g.fill_pattern) {
    case 0:  // empty: the background colour
      return 0x00;
    case INTERLEAVE_FILL:
      return (y & 1) ? 0x33 : 0xCC;
    default:  // solid, and any style this device does not have
      return 0xFF;
  }
}

void FillSpan(VgaState& v, const GraphState& g, int64_t y, int64_t x1, int64_t x2) {
  Span(v, y, x1, x2, PatternRow(g, y), g.fill_color);
}

// ---- Lines ----

Wide CeilDiv(Wide n, Wide d) {  // d > 0
  Wide q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return q;
}

// Bresenham's line from (x1, y1) to (x2, y2), both ends included. The pixels
// are those of the whole line; only the steps that fall on the screen are
// walked, so far-off lines cost no more than short ones. A line and its
// reverse give the same pixels.
void DrawLine(VgaState& v, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int color) {
  const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // a: the major axis, stepped by one; b: the minor axis.
  int64_t a0 = x_major ? x1 : y1, a1 = x_major ? x2 : y2;
  int64_t b0 = x_major ? y1 : x1, b1 = x_major ? y2 : x2;
  if (a1 < a0) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const int64_t D = a1 - a0;           // steps along a
  const int64_t d = std::llabs(b1 - b0);  // steps along b, d <= D
  const int64_t sb = b1 >= b0 ? 1 : -1;
  const int64_t amax = x_major ? kMaxX : kMaxY;
  const int64_t bmax = x_major ? kMaxY : kMaxX;

  // Step i lies at a0 + i, b0 + sb * q(i), q(i) = floor((2 i d + D) / (2 D)).
  int64_t lo = std::max<int64_t>(0, -a0);
  int64_t hi = std::min<int64_t>(D, amax - a0);
  if (lo > hi) return;
  // q(i) must keep b on the screen: qlo <= q(i) <= qhi.
  const int64_t qlo = sb > 0 ? -b0 : b0 - bmax;
  const int64_t qhi = sb > 0 ? bmax - b0 : b0;
  if (d == 0) {
    if (qlo > 0 || qhi < 0) return;
  } else {
    const Wide two_d = Wide(2) * d;
    const Wide from = CeilDiv(Wide(D) * (Wide(2) * qlo - 1), two_d);
    const Wide to = CeilDiv(Wide(D) * (Wide(2) * qhi + 1), two_d) - 1;
    if (from > Wide(lo)) lo = from > Wide(hi) ? hi + 1 : int64_t(from);
    if (to < Wide(hi)) hi = to < Wide(lo) ? lo - 1 : int64_t(to);
    if (lo > hi) return;
  }
  const int64_t two_D = 2 * D;
  if (D == 0) {
    PlotClipped(v, x1, y1, color);
    return;
  }
  const Wide num = Wide(2) * lo * d + D;
  int64_t q = int64_t(num / two_D), r = int64_t(num % two_D);
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t a = a0 + i, b = b0 + sb * q;
    if (x_major)
      PlotClipped(v, a, b, color);
    else
      PlotClipped(v, b, a, color);
    r += 2 * d;
    if (r >= two_D) {
      r -= two_D;
      ++q;
    }
  }
}

// ---- Ellipses ----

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

// ---- Mode and state ----

void initgraph(int& driver, int& mode, std::string_view /*path*/) {
  Machine& m = machine();
  if (!m.display_open && !m.host().OpenDisplay()) {
    m.graph.result = grNotDetected;
    return;
  }
  m.display_open = true;
  m.graph.initialised = true;
  driver = VGA;
  setgraphmode(mode);
  m.graph.result = grOk;
}

int graphresult() {
  GraphState& g = machine().graph;
  const int r = g.result;
  g.result = grOk;
  return r;
}

void closegraph() {
  Machine& m = machine();
  m.SetTextMode();
  m.graph.initialised = false;
}

void setgraphmode(int /*mode*/) {
  Machine& m = machine();
  m.SetGraphicsMode();
  GraphState& g = m.graph;
  g.color = 15;
  g.fill_pattern = SOLID_FILL;
  g.fill_color = 15;
  g.cp_x = g.cp_y = 0;
  g.font = DEFAULT_FONT;
  g.direction = HORIZ_DIR;
  g.char_size = 1;
}

void restorecrtmode() { machine().SetTextMode(); }

int getmaxx() { return kMaxX; }
int getmaxy() { return kMaxY; }

void setcolor(int color) { machine().graph.color = color & 15; }
int getcolor() { return machine().graph.color; }

void setfillstyle(int pattern, int color) {
  GraphState& g = machine().graph;
  g.fill_pattern = pattern;
  g.fill_color = color & 15;
}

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
      std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) {
        return a.num * b.den < b.num * a.den;
      });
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

void moveto(int x, int y) {
  GraphState& g = machine().graph;
  g.cp_x = x;
  g.cp_y = y;
}

void lineto(int x, int y) {
  Machine& m = machine();
  DrawLine(m.vga, m.graph.cp_x, m.graph.cp_y, x, y, m.graph.color);
  m.graph.cp_x = x;
  m.graph.cp_y = y;
  m.Touch();
}

int getx() { return machine().graph.cp_x; }
int gety() { return machine().graph.cp_y; }

void putpixel(int x, int y, int color) { machine().SetPixel(x, y, color & 15); }
int getpixel(int x, int y) { return machine().Pixel(x, y); }

// ---- Text ----

void settextstyle(int font, int direction, int charsize) {
  GraphState& g = machine().graph;
  g.font = font;
  g.direction = direction;
  g.char_size = std::clamp(charsize, 1, 10);
}

void outtextxy(int x, int y, std::string_view cp866) {
  Machine& m = machine();
  const int s = m.graph.char_size;
  const int cell = 8 * s;
  const int color = m.graph.color;
  int64_t gx = x;
  for (unsigned char c : cp866) {
    if (gx > kMaxX) break;
    if (gx + cell > 0) {
      const unsigned char* glyph = &kFont8x8[c * 8];
      for (int row = 0; row < 8; ++row) {
        const int64_t top = int64_t(y) + int64_t(row) * s;
        if (top > kMaxY) break;
        if (top + s <= 0 || glyph[row] == 0) continue;
        for (int col = 0; col < 8; ++col) {
          if (!(glyph[row] & (0x80 >> col))) continue;
          const int64_t left = gx + int64_t(col) * s;
          for (int k = 0; k < s; ++k) Span(m.vga, top + k, left, left + s - 1, 0xFF, color);
        }
      }
    }
    gx += cell;
  }
  m.Touch();
}

// ---- Image blocks ----

size_t imagesize(int x1, int y1, int x2, int y2) {
  const uint64_t w = uint64_t(std::llabs(int64_t(x2) - x1)) + 1;
  const uint64_t h = uint64_t(std::llabs(int64_t(y2) - y1)) + 1;
  const uint64_t size = 4 + (w + 1) / 2 * h;
  return size > SIZE_MAX ? SIZE_MAX : size_t(size);
}

bool getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> block) {
  const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  const int64_t w = int64_t(std::max(x1, x2)) - left + 1;
  const int64_t h = int64_t(std::max(y1, y2)) - top + 1;
  // The header holds width - 1 and height - 1 in 16 bits each.
  if (w > 65536 || h > 65536) return false;
  const size_t need = imagesize(x1, y1, x2, y2);
  if (block.size() < need) return false;
  const Machine& m = machine();
  uint8_t* out = block.data();
  out[0] = uint8_t((w - 1) & 0xFF);
  out[1] = uint8_t((w - 1) >> 8);
  out[2] = uint8_t((h - 1) & 0xFF);
  out[3] = uint8_t((h - 1) >> 8);
  out += 4;
  const int64_t row_bytes = (w + 1) / 2;
  for (int64_t r = 0; r < h; ++r, out += row_bytes) {
    const int64_t y = top + r;
    std::fill(out, out + row_bytes, uint8_t(0));
    if (y < 0 || y > kMaxY) continue;
    const int64_t from = std::max<int64_t>(left, 0), to = std::min<int64_t>(left + w - 1, kMaxX);
    for (int64_t x = from; x <= to; ++x) {
      const int64_t i = x - left;
      const int c = Read(m.vga, int(x), int(y));
      out[i >> 1] |= uint8_t((i & 1) ? c : c << 4);
    }
  }
  return true;
}

void putimage(int x, int y, std::span<const uint8_t> block, int op) {
  if (block.size() < 4) return;
  const int w = (block[0] | block[1] << 8) + 1;
  const int h = (block[2] | block[3] << 8) + 1;
  const size_t row_bytes = size_t(w + 1) / 2;
  if (block.size() < 4 + row_bytes * size_t(h)) return;
  if (x < 0 || y < 0 || int64_t(x) + w - 1 > kMaxX) return;
  if (y > kMaxY) return;
  const int rows = std::min(h, kScreenH - y);
  Machine& m = machine();
  VgaState& v = m.vga;
  const uint8_t* src = block.data() + 4;
  for (int r = 0; r < rows; ++r, src += row_bytes) {
    const int sy = y + r;
    for (int i = 0; i < w; ++i) {
      const int c = (i & 1) ? (src[i >> 1] & 15) : (src[i >> 1] >> 4);
      const int sx = x + i;
      int out;
      switch (op) {
        case XOR_PUT: out = Read(v, sx, sy) ^ c; break;
        case OR_PUT: out = Read(v, sx, sy) | c; break;
        case AND_PUT: out = Read(v, sx, sy) & c; break;
        case NOT_PUT: out = ~c & 15; break;
        default: out = c; break;  // COPY_PUT
      }
      Plot(v, sx, sy, out);
    }
  }
  m.Touch();
}

}  // namespace pc
