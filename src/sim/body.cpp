// Moving bodies. The position is always the closed form at the body's clock,
// so rounding does not pile up over a flight; the clock itself is the sum of
// its steps.
#include "sim/body.h"

#include <cmath>

#include "pc/graph.h"
#include "sim/scene.h"

namespace divebomb {

namespace {

constexpr int16_t kClipWidth = 20;

// X, Y at time T, each as (v T + start) + (a T) T / 2 in this order.
void PositionAtT(Body& b) {
  Real p = ((b.AX * b.T) * b.T) / 2;
  Real q = b.VX * b.T + b.X0;
  b.X = q + p;
  p = ((b.AY * b.T) * b.T) / 2;
  q = b.VY * b.T + b.Y0;
  b.Y = q + p;
}

void PlaceSprite(Body& b) {
  b.Sprite.Left = int16_t(WorldToScreenX(b.X) + b.OffsetX);
  b.Sprite.Top = int16_t(WorldToScreenY(b.Y) + b.OffsetY);
}

}  // namespace

void BodyInit(Body& b, Real x0, Real y0, Real v, Real angle, Real ax, Real ay, bool visible,
              uint8_t image, uint8_t trail_color, int16_t offset_x, int16_t offset_y) {
  b.X0 = x0;
  b.Y0 = y0;
  b.Angle = angle;
  b.AX = ax;
  b.AY = ay;
  b.TrailColor = trail_color;
  b.T = 0;
  b.Visible = visible;
  b.VX = std::cos(angle) * v;
  b.VY = std::sin(angle) * v;
  PositionAtT(b);
  b.OffsetX = offset_x;
  b.OffsetY = offset_y;
  SpriteInit(b.Sprite, image, int16_t(WorldToScreenX(b.X) + offset_x),
             int16_t(WorldToScreenY(b.Y) + offset_y), kClipWidth);
  SpriteClip(b.Sprite);  // the body stays as visible as asked even when moved
  if (b.TrailColor != 0) pc::moveto(b.Sprite.Left, b.Sprite.Top);
  if (b.Visible) SpriteShow(b.Sprite);
}

void BodyStep(Body& b) {
  if (!b.Visible) return;
  b.T = b.T + TimeStep;
  PositionAtT(b);
  PlaceSprite(b);
  if (b.TrailColor != 0) {
    // The trail runs to the corner before clipping, off the screen if need be.
    pc::setcolor(b.TrailColor);
    pc::lineto(b.Sprite.Left, b.Sprite.Top);
  }
  if (SpriteClip(b.Sprite)) BodySetVisible(b, false);
}

void BodySetVisible(Body& b, bool visible) {
  b.Visible = visible;
  if (visible)
    SpriteShow(b.Sprite);
  else
    SpriteHide(b.Sprite);
}

Real TanOf(Real a) { return std::sin(a) / std::cos(a); }

}  // namespace divebomb
