// The graphics device's text: the 8x8 font drawn at a whole-number size in the
// current colour, clipped at the screen's edges.
#include <algorithm>
#include <cstdint>

#include "pc/code_page.h"
#include "pc/graph.h"
#include "pc/graph_raster.h"
#include "pc/machine.h"

namespace pc {

void settextstyle(int font, int direction, int charsize) {
  GraphState& g = machine().graph;
  g.font = font;
  g.direction = direction;
  // Held to 1..10, so 0 becomes 1 and 25 becomes 10; outtextxy relies on a size of at least 1.
  g.char_size = std::clamp(charsize, 1, 10);
}

void outtextxy(int x, int y, std::string_view cp866) {
  Machine& m = machine();
  const int s = m.graph.char_size;
  const int cell = 8 * s;
  const int color = m.graph.color;
  const unsigned char* font = ActiveFont(8);
  // 64 bits, so that a long string or a far-off x cannot overflow as the cells add up.
  int64_t gx = x;
  for (unsigned char c : cp866) {
    if (gx > kMaxX) break;
    // A character wholly left of the screen is skipped but still advances gx.
    if (gx + cell > 0) {
      const unsigned char* glyph = &font[c * 8];
      for (int row = 0; row < 8; ++row) {
        const int64_t top = int64_t(y) + int64_t(row) * s;
        if (top > kMaxY) break;
        if (top + s <= 0 || glyph[row] == 0) continue;
        for (int col = 0; col < 8; ++col) {
          if (!(glyph[row] & (0x80 >> col))) continue;
          const int64_t left = gx + int64_t(col) * s;
          // Each set bit becomes an s by s square, clipped by Span: at size 3 with gx 10, column 2
          // covers x 16 to 18. Clear bits leave the screen as it was.
          for (int k = 0; k < s; ++k) Span(m.vga, top + k, left, left + s - 1, 0xFF, color);
        }
      }
    }
    gx += cell;
  }
  m.Touch();
}

}  // namespace pc
