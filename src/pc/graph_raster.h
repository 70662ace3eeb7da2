// Drawing primitives that the graphics device's operations share: clipped
// spans in a pattern, the fill style's spans and clipped lines, on the planes.
#pragma once

#include <cstdint>

#include "pc/graph_state.h"
#include "pc/vga_state.h"

namespace pc {

constexpr int kMaxX = kScreenW - 1;
constexpr int kMaxY = kScreenH - 1;

// Row x1..x2 of line y (clipped here) in a pattern byte: set bits take `color`,
// clear bits colour 0.
void Span(VgaState& v, int64_t y, int64_t x1, int64_t x2, uint8_t pattern, int color);
// Row x1..x2 of line y in the current fill style and fill colour.
void FillSpan(VgaState& v, const GraphState& g, int64_t y, int64_t x1, int64_t x2);
// The line from (x1, y1) to (x2, y2), both ends included, clipped to the screen.
void DrawLine(VgaState& v, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int color);

}  // namespace pc
