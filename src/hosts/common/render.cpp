// Whole pictures through the frame painter, the one that draws every host's
// screen: a fresh painter paints all of the screen once at 1x.
#include "hosts/common/render.h"

#include "hosts/common/frame_painter.h"
#include "pc/machine.h"

namespace pc {
namespace {

void PaintWhole(const Machine& m, BlinkPhase phase, int h, uint32_t* out) {
  FramePainter painter;  // the default layout is 0xFFRRGGBB
  painter.Paint(m, phase, PaintTarget{out, kScreenW, kScreenW, h}, FrameRect{0, 0, kScreenW, h});
}

}  // namespace

void RenderText(const Machine& m, BlinkPhase phase, uint32_t* out) {
  PaintWhole(m, phase, kTextPixelH, out);
}

void RenderGraphics(const Machine& m, uint32_t* out) { PaintWhole(m, BlinkPhase{}, kScreenH, out); }

void GraphicsIndices(const Machine& m, uint8_t* out) {
  for (int y = 0; y < kScreenH; ++y) GraphicsRowIndices(m.vga, y, out + y * kScreenW);
}

}  // namespace pc
