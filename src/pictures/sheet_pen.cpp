// The sheet's pen: text through the graphics device's 8x8 font with a few
// glyphs drawn here, radicals and fractions, and the line work of the diagram.
#include "pictures/sheet_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "pc/code_page.h"
#include "pc/graph.h"
#include "pc/utf8.h"
#include "pc/narrow.h"

namespace divebomb::sheet {

namespace {

// The pixel nearest to v, as the integer type the drawing call takes.
template <typename To>
To Px(double v) {
  return pc::Narrow<To>(std::lround(v));
}

// The 8x8 font has the letters of the code page; α, ≈, the superscript 2 and a
// small multiplication dot, which the code pages lack or have too wide, are
// drawn here.

constexpr int kCell = 8;
// A bad UTF-8 sequence is read as this non-character, which has neither a
// glyph here nor a code: it is written as a '?', like any character the code
// page lacks.
constexpr uint32_t kNoCharacter = 0xFFFF;

struct Glyph {
  int width;  // advance in pixels at size 1
  int top;    // first row relative to the line's top
  const char* rows[8];
};

const Glyph kAlpha = {8, 2, {".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.", nullptr}};
const Glyph kSquare = {6, -2, {".###.", "...##", "..##.", ".##..", "#####", nullptr}};
const Glyph kDot = {5, 3, {".##.", ".##.", nullptr}};
const Glyph kApprox = {8, 1, {".###..#", "#..###.", "", ".###..#", "#..###.", nullptr}};

void DrawGlyph(int x, int y, const Glyph& g, int size) {
  for (int r = 0; r < 8 && g.rows[r]; ++r)
    for (int c = 0; g.rows[r][c]; ++c)
      if (g.rows[r][c] == '#') {
        const int px = x + c * size, py = y + (g.top + r) * size;
        pc::bar(px, py, px + size - 1, py + size - 1);
      }
}

const Glyph* DrawnGlyph(uint32_t cp) {
  switch (cp) {
    case 0x3B1: return &kAlpha;
    case 0xB2: return &kSquare;
    case 0xB7: return &kDot;
    case 0x2248: return &kApprox;
    default: return nullptr;
  }
}

constexpr uint32_t kRootCp = 0x221A;
constexpr int kRootWidth = 9;
constexpr int kRootBar = 4;  // rows above the line: clear of the superscripts

}  // namespace

// Writes (or, with draw false, only measures) one line of text in characters
// of `size` times 8 pixels with its top at y; gives the x after it.
int Text(int x, int y, std::string_view s, int color, bool draw, int size) {
  // Measuring touches no drawing state, so it needs no screen.
  if (draw) {
    pc::setcolor(color);
    pc::setfillstyle(pc::SOLID_FILL, color);
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, size);
  }
  size_t i = 0;
  int root_start = -1;
  while (i < s.size()) {
    const uint32_t cp = pc::NextCodePoint(s, i).value_or(kNoCharacter);
    if (cp == kRootCp && i < s.size() && s[i] == '[') {
      ++i;
      if (draw) {
        // Tick, down stroke, up stroke to the bar, two pixels wide.
        for (int d = 0; d < 2; ++d) {
          pc::line(x + d, y + 4, x + 1 + d, y + 4);
          pc::line(x + 1 + d, y + 4, x + 3 + d, y + 8);
          pc::line(x + 3 + d, y + 8, x + 6 + d, y - kRootBar);
        }
      }
      x += kRootWidth;
      root_start = x - 2;
    } else if (cp == ']' && root_start >= 0) {
      if (draw) pc::line(root_start, y - kRootBar, x, y - kRootBar);
      x += 2;
      root_start = -1;
    } else if (const Glyph* g = DrawnGlyph(cp)) {
      if (draw) DrawGlyph(x, y, *g, size);
      x += g->width * size;
    } else {
      const int code = pc::CodeOf(cp, pc::ActiveCodePage());
      if (draw) pc::outtextxy(x, y, std::string(1, char(code < 0 ? '?' : code)));
      x += kCell * size;
    }
  }
  if (draw) pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  return x;
}

int TextWidth(std::string_view s, int size) { return Text(0, 0, s, 0, false, size); }

bool Writable(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const std::optional<char32_t> cp = pc::NextCodePoint(s, i);
    if (!cp) return false;
    if (*cp != kRootCp && !DrawnGlyph(*cp) && pc::CodeOf(*cp, pc::ActiveCodePage()) < 0) return false;
  }
  return true;
}

// A fraction with its bar at the height of the minus sign of a line at y;
// gives the x after it.
int Fraction(int x, int y, std::string_view top, std::string_view bottom, int color) {
  const int w = std::max(TextWidth(top), TextWidth(bottom)) + 4;
  Text(x + (w - TextWidth(top)) / 2, y - 8, top, color);
  pc::setcolor(color);
  pc::line(x, y + 3, x + w - 1, y + 3);
  Text(x + (w - TextWidth(bottom)) / 2, y + 8, bottom, color);
  return x + w;
}

// A frame of 1-pixel lines.
void Frame(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y1);
  pc::line(x1, y2, x2, y2);
  pc::line(x1, y1, x1, y2);
  pc::line(x2, y1, x2, y2);
}

void ThickLine(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y2);
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // The second stroke beside the first, across the line's main direction.
  pc::line(x1 + steep, y1 + !steep, x2 + steep, y2 + !steep);
}

void DashedLine(int x1, int y1, int x2, int y2, int color, int dash, int gap) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len == 0) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  pc::setcolor(color);
  for (double d = 0; d < len; d += dash + gap) {
    const double e = std::min(len, d + dash - 1);
    pc::line(Px<int>(x1 + ux * d), Px<int>(y1 + uy * d), Px<int>(x1 + ux * e),
             Px<int>(y1 + uy * e));
  }
}

// An arrow head at (x, y) pointing along (dx, dy).
void ArrowHead(int x, int y, double dx, double dy, int color, double size) {
  const double len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  const double bx = x - ux * size, by = y - uy * size;
  const double half = size * 0.38;
  const pc::PointType p[3] = {
      {pc::Narrow<int16_t>(x), pc::Narrow<int16_t>(y)},
      {Px<int16_t>(bx - uy * half), Px<int16_t>(by + ux * half)},
      {Px<int16_t>(bx + uy * half), Px<int16_t>(by - ux * half)}};
  pc::setcolor(color);
  pc::setfillstyle(pc::SOLID_FILL, color);
  pc::fillpoly(3, p);
}

void Arrow(int x1, int y1, int x2, int y2, int color, bool thick) {
  if (thick)
    ThickLine(x1, y1, x2, y2, color);
  else {
    pc::setcolor(color);
    pc::line(x1, y1, x2, y2);
  }
  ArrowHead(x2, y2, x2 - x1, y2 - y1, color, thick ? 10 : 8);
}

// A measured distance: a line with heads at both ends.
void Dimension(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y2);
  ArrowHead(x1, y1, x1 - x2, y1 - y2, color, 7);
  ArrowHead(x2, y2, x2 - x1, y2 - y1, color, 7);
}

}  // namespace divebomb::sheet
