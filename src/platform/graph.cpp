// The graphics device: drawing operations on the VGA planes of the bound
// machine, clipped to the 640x480 screen.
#include "platform/graph.h"

#include <algorithm>
#include <array>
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

namespace {

// Blocks hold two pixels a byte, the screen holds one bit of each pixel in
// each plane. Rows are converted eight pixels (four block bytes, one byte of
// each plane) at a time through two tables.

// A block byte's two pixels as plane bits: plane p's two bits (left pixel
// higher) in byte p of the result.
constexpr std::array<uint32_t, 256> MakeSplit() {
  std::array<uint32_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    for (int p = 0; p < 4; ++p) {
      const uint32_t two = uint32_t((((b >> 4) >> p) & 1) << 1 | ((b >> p) & 1));
      t[size_t(b)] |= two << (8 * p);
    }
  return t;
}
constexpr std::array<uint32_t, 256> kSplit = MakeSplit();

// A byte of plane 0 as colour bit 0 of eight pixels in four block bytes (the
// first in the low byte of the result); shifted left by p for plane p.
constexpr std::array<uint32_t, 256> MakeJoin() {
  std::array<uint32_t, 256> t{};
  for (int v = 0; v < 256; ++v)
    for (int j = 0; j < 8; ++j)
      if ((v >> (7 - j)) & 1) t[size_t(v)] |= uint32_t(1) << (8 * (j / 2) + (j % 2 ? 0 : 4));
  return t;
}
constexpr std::array<uint32_t, 256> kJoin = MakeJoin();

constexpr int kMaxGroups = kPlaneBytesPerRow;  // 8-pixel groups in a screen row

// Block row bytes -> plane bytes, 8 pixels a byte from the block's left edge.
void SplitRow(const uint8_t* src, size_t row_bytes, int groups, uint8_t (&g)[4][kMaxGroups]) {
  uint8_t row[4 * kMaxGroups];
  std::copy(src, src + row_bytes, row);
  std::fill(row + row_bytes, row + 4 * groups, uint8_t(0));
  for (int k = 0; k < groups; ++k) {
    const uint32_t t = kSplit[row[4 * k]] << 6 | kSplit[row[4 * k + 1]] << 4 |
                       kSplit[row[4 * k + 2]] << 2 | kSplit[row[4 * k + 3]];
    for (int p = 0; p < 4; ++p) g[p][k] = uint8_t(t >> (8 * p));
  }
}

// Plane bytes (8 pixels a byte from the block's left edge) -> block row bytes.
void JoinRow(const uint8_t (&g)[4][kMaxGroups], int groups, size_t row_bytes, uint8_t* out) {
  for (int k = 0; k < groups; ++k) {
    const uint32_t t = kJoin[g[0][k]] | kJoin[g[1][k]] << 1 | kJoin[g[2][k]] << 2 |
                       kJoin[g[3][k]] << 3;
    const size_t at = size_t(4 * k);
    const size_t n = std::min<size_t>(4, row_bytes - at);
    for (size_t q = 0; q < n; ++q) out[at + q] = uint8_t(t >> (8 * q));
  }
}

}  // namespace

size_t imagesize(int x1, int y1, int x2, int y2) {
  const uint64_t w = uint64_t(std::llabs(int64_t(x2) - x1)) + 1;
  const uint64_t h = uint64_t(std::llabs(int64_t(y2) - y1)) + 1;
  const uint64_t size = 4 + (w + 1) / 2 * h;
  return size > SIZE_MAX ? SIZE_MAX : size_t(size);
}

bool getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> block) {
  const int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  const int64_t right = std::max(x1, x2);
  const int64_t w = right - left + 1;
  const int64_t h = int64_t(std::max(y1, y2)) - top + 1;
  // The header holds width - 1 and height - 1 in 16 bits each.
  if (w > 65536 || h > 65536) return false;
  const size_t need = imagesize(x1, y1, x2, y2);
  if (block.size() < need) return false;
  const Machine& m = machine();
  const VgaState& v = m.vga;
  uint8_t* out = block.data();
  out[0] = uint8_t((w - 1) & 0xFF);
  out[1] = uint8_t((w - 1) >> 8);
  out[2] = uint8_t((h - 1) & 0xFF);
  out[3] = uint8_t((h - 1) >> 8);
  out += 4;
  const size_t row_bytes = size_t(w + 1) / 2;
  const bool whole_rows = left >= 0 && right <= kMaxX;
  const int groups = int((w + 7) / 8);
  const int shift = int(left & 7);
  for (int64_t r = 0; r < h; ++r, out += row_bytes) {
    const int64_t y = top + r;
    std::fill(out, out + row_bytes, uint8_t(0));
    if (y < 0 || y > kMaxY) continue;
    if (whole_rows) {
      // Plane bytes realigned to the block's left edge, the bits past its
      // right edge cleared so that the padding nibble is 0.
      const int base = int(y) * kPlaneBytesPerRow + int(left >> 3);
      const int row_end = int(y) * kPlaneBytesPerRow + kPlaneBytesPerRow;
      uint8_t g[4][kMaxGroups];
      for (int p = 0; p < 4; ++p)
        for (int k = 0; k < groups; ++k) {
          const int at = base + k;
          unsigned b = unsigned(v.planes[p][at]) << shift;
          if (shift && at + 1 < row_end) b |= unsigned(v.planes[p][at + 1]) >> (8 - shift);
          g[p][k] = uint8_t(b);
        }
      const int tail = int(w & 7);
      if (tail)
        for (int p = 0; p < 4; ++p) g[p][groups - 1] &= uint8_t(0xFF << (8 - tail));
      JoinRow(g, groups, row_bytes, out);
      continue;
    }
    const int64_t from = std::max<int64_t>(left, 0), to = std::min<int64_t>(right, kMaxX);
    for (int64_t x = from; x <= to; ++x) {
      const int64_t i = x - left;
      const int c = Read(v, int(x), int(y));
      out[i >> 1] |= uint8_t((i & 1) ? c : c << 4);
    }
  }
  return true;
}

namespace {

// The block's rows combined into the planes; Op is one of the put modes.
template <int Op>
void PutRows(VgaState& v, int x, int y, int w, int rows, const uint8_t* src, size_t row_bytes) {
  const int groups = (w + 7) / 8;
  const int shift = x & 7;
  const int first = x >> 3, last = (x + w - 1) >> 3;
  const uint8_t first_mask = uint8_t(0xFF >> shift);
  const uint8_t last_mask = uint8_t(0xFF << (7 - ((x + w - 1) & 7)));
  for (int r = 0; r < rows; ++r, src += row_bytes) {
    uint8_t g[4][kMaxGroups];
    SplitRow(src, row_bytes, groups, g);
    const int base = (y + r) * kPlaneBytesPerRow;
    for (int p = 0; p < 4; ++p) {
      for (int b = first; b <= last; ++b) {
        const int k = b - first;  // block group under the right part of screen byte b
        unsigned bits = k < groups ? unsigned(g[p][k]) >> shift : 0;
        if (shift && k > 0) bits |= unsigned(g[p][k - 1]) << (8 - shift);
        uint8_t mask = 0xFF;
        if (b == first) mask &= first_mask;
        if (b == last) mask &= last_mask;
        const uint8_t s = uint8_t(bits);
        uint8_t& cell = v.planes[p][base + b];
        if constexpr (Op == XOR_PUT)
          cell = uint8_t(cell ^ (s & mask));
        else if constexpr (Op == OR_PUT)
          cell = uint8_t(cell | (s & mask));
        else if constexpr (Op == AND_PUT)
          cell = uint8_t(cell & (s | ~mask));
        else if constexpr (Op == NOT_PUT)
          cell = uint8_t((cell & ~mask) | (~s & mask));
        else
          cell = uint8_t((cell & ~mask) | (s & mask));
      }
    }
  }
}

}  // namespace

void putimage(int x, int y, std::span<const uint8_t> block, int op) {
  if (block.size() < 4) return;
  const int w = (block[0] | block[1] << 8) + 1;
  const int h = (block[2] | block[3] << 8) + 1;
  const size_t row_bytes = size_t(w + 1) / 2;
  if (block.size() < 4 + row_bytes * size_t(h)) return;
  if (x < 0 || y < 0 || int64_t(x) + w - 1 > kMaxX) return;
  if (y > kMaxY) return;
  // From here w <= 640: a row fits the local buffers.
  const int rows = std::min(h, kScreenH - y);
  Machine& m = machine();
  const uint8_t* src = block.data() + 4;
  switch (op) {
    case XOR_PUT: PutRows<XOR_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case OR_PUT: PutRows<OR_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case AND_PUT: PutRows<AND_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    case NOT_PUT: PutRows<NOT_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
    default: PutRows<COPY_PUT>(m.vga, x, y, w, rows, src, row_bytes); break;
  }
  m.Touch();
}

}  // namespace pc
