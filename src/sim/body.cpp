// Moving bodies. The position is always the closed form at the body's clock,
// so rounding does not pile up over a flight; the clock itself is the sum of
// its steps.
#include "sim/body.h"

#include <cmath>

#include "pc/graph.h"
#include "pc/narrow.h"
#include "sim/scene.h"
#include "sim/scene_layout.h"

namespace divebomb {

namespace {

// X, Y at time T, each as (v T + start) + (a T) T / 2 in this order.
void PositionAtT(Body& b) {
  Real p = ((b.AX * b.T) * b.T) / 2;
  Real q = b.VX * b.T + b.X0;
  b.X = q + p;
  p = ((b.AY * b.T) * b.T) / 2;
  q = b.VY * b.T + b.Y0;
  b.Y = q + p;
}

// The sprite's corner for the body's point.
int16_t SpriteLeft(const Body& b) { return pc::Narrow<int16_t>(WorldToScreenX(b.X) + b.OffsetX); }
int16_t SpriteTop(const Body& b) { return pc::Narrow<int16_t>(WorldToScreenY(b.Y) + b.OffsetY); }

void PlaceSprite(Body& b) {
  b.Sprite.Left = SpriteLeft(b);
  b.Sprite.Top = SpriteTop(b);
}

}  // namespace

void BodyInit(Body& b, const BodySetUp& s) {
  b.X0 = s.x0;
  b.Y0 = s.y0;
  b.Angle = s.angle;
  b.AX = s.ax;
  b.AY = s.ay;
  b.TrailColor = s.trail_color;
  b.T = 0;
  b.Visible = s.visibility == Visibility::Visible;
  b.VX = std::cos(s.angle) * s.speed;
  b.VY = std::sin(s.angle) * s.speed;
  PositionAtT(b);
  b.OffsetX = s.offset_x;
  b.OffsetY = s.offset_y;
  SpriteInit(b.Sprite, s.image, SpriteLeft(b), SpriteTop(b), layout::kBodyClipWidth);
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
