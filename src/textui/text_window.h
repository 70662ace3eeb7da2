// Framed text windows with a drop shadow, their frames, and a fill of the
// console window straight into text video memory.
#pragma once

#include <array>
#include <cstdint>

namespace divebomb {

// Frame styles 0 (double), 1 (single), 2 (blanks): top-left, horizontal,
// top-right, vertical, bottom-left, bottom-right.
extern const std::array<std::array<uint8_t, 6>, 3> FrameChars;

void DrawFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int8_t style);
void OpenWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t background);
void FillWindow(uint8_t ch, uint8_t attr);

}  // namespace divebomb
