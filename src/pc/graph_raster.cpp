// Spans and lines on the planes, clipped at the screen's edges: whole plane
// bytes at a time for spans, only the on-screen steps of a line walked.
#include "pc/graph_raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pc/graph.h"

namespace pc {
namespace {

__extension__ typedef __int128 Wide;  // products of two 33-bit line extents

inline void PlotClipped(VgaState& v, int64_t x, int64_t y, int color) {
  if (x < 0 || y < 0 || x > kMaxX || y > kMaxY) return;
  PlotPlanes(v, int(x), int(y), color);
}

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

Wide CeilDiv(Wide n, Wide d) {  // d > 0
  Wide q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return q;
}

}  // namespace

void FillSpan(VgaState& v, const GraphState& g, int64_t y, int64_t x1, int64_t x2) {
  Span(v, y, x1, x2, PatternRow(g, y), g.fill_color);
}

// Whole bytes of the planes at a time.
void Span(VgaState& v, int64_t y, int64_t x1, int64_t x2, uint8_t pattern, int color) {
  if (y < 0 || y > kMaxY) return;
  x1 = std::max<int64_t>(x1, 0);
  x2 = std::min<int64_t>(x2, kMaxX);
  if (x1 > x2) return;
  const int first = int(x1) >> 3, last = int(x2) >> 3;
  const size_t row = size_t(y) * kPlaneBytesPerRow;
  MarkRows(v, y, y);
  uint8_t first_mask = uint8_t(0xFF >> (x1 & 7));
  const uint8_t last_mask = uint8_t(0xFF << (7 - (x2 & 7)));
  if (first == last) first_mask &= last_mask;
  for (int p = 0; p < 4; ++p) {
    const uint8_t value = (color & (1 << p)) ? pattern : 0;
    uint8_t* cells = v.planes[size_t(p)].data() + row;
    cells[first] = uint8_t((cells[first] & ~first_mask) | (value & first_mask));
    if (last == first) continue;
    // The whole bytes between the two ends take the value as they are.
    std::memset(cells + first + 1, value, size_t(last - first - 1));
    cells[last] = uint8_t((cells[last] & ~last_mask) | (value & last_mask));
  }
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

}  // namespace pc
