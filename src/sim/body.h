// A moving body: a point with constant acceleration whose position is worked
// out in closed form from its clock, shown by a sprite, with an optional trail.
#pragma once

#include <cstdint>

#include "state/real.h"
#include "sim/sprite.h"

namespace divebomb {

// Simulated seconds per step.
constexpr Real TimeStep = 0.17;

struct Body {
  Real X = 0, Y = 0;    // current position, m
  Real T = 0;           // seconds since the body began to move
  Real X0 = 0, Y0 = 0;  // start position
  Real AX = 0, AY = 0;  // acceleration, m/s^2
  Real VX = 0, VY = 0;  // start velocity, m/s
  Real Angle = 0;       // direction of the start velocity, rad
  bool Visible = false;
  int16_t OffsetX = 0;  // screen offsets from the body's point to the sprite's corner
  int16_t OffsetY = 0;
  uint8_t TrailColor = 0;  // 0: no trail
  divebomb::Sprite Sprite;
};

// Sets up the body at (x0, y0) with start velocity v * (cos angle, sin angle)
// and acceleration (ax, ay); places its sprite (clip width 20), starts the
// trail at the sprite's corner and shows the sprite if visible.
void BodyInit(Body& b, Real x0, Real y0, Real v, Real angle, Real ax, Real ay, bool visible,
              uint8_t image, uint8_t trail_color, int16_t offset_x, int16_t offset_y);
// One TimeStep for a visible body: new position, sprite corner moved (not
// redrawn), trail drawn to the new corner; a body whose sprite leaves the
// allowed area becomes invisible. The sprite must be hidden.
void BodyStep(Body& b);
// Sets Visible and shows or hides the sprite to match.
void BodySetVisible(Body& b, bool visible);
Real TanOf(Real a);

}  // namespace divebomb
