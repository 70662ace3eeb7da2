// The emulated adapter's memory as whole pictures at 1x, as a monitor shows
// them: text mode 640x400 through the font and attributes, graphics 640x480.
#pragma once

#include <cstdint>

#include "hosts/common/blink.h"

namespace pc {

class Machine;

constexpr int kTextPixelW = 640;
constexpr int kTextPixelH = 400;

// 0xFFRRGGBB pixels, 640x400, of a machine in text mode (the cursor drawn
// where the phase shows it).
void RenderText(const Machine& m, BlinkPhase phase, uint32_t* out);
// 0xFFRRGGBB pixels, 640x480, of a machine in graphics mode, through the
// palette registers.
void RenderGraphics(const Machine& m, uint32_t* out);
// The colour number (0-15) of each of the 640x480 pixels, rows from the top.
void GraphicsIndices(const Machine& m, uint8_t* out);

}  // namespace pc
