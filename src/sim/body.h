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

enum class Visibility : uint8_t { Hidden, Visible };

// How a body starts: where, how fast and which way, its acceleration, whether
// it moves from the start, and how it is drawn.
struct BodySetUp {
  Real x0 = 0, y0 = 0;  // start position, m
  // Signed speed, m/s: the start velocity is speed * (cos angle, sin angle), so
  // a negative speed points against the angle's direction.
  Real speed = 0;
  Real angle = 0;       // rad, from +X towards +Y
  Real ax = 0, ay = 0;  // acceleration, m/s^2
  Visibility visibility = Visibility::Hidden;
  uint8_t image = 0;        // the AND mask's entry in the image set
  uint8_t trail_color = 0;  // 0: no trail
  int16_t offset_x = 0;     // from the body's screen point to its sprite's corner
  int16_t offset_y = 0;
};

// Sets up the body; places its sprite (clip width 20), starts the trail at the
// sprite's corner and shows the sprite if visible.
void BodyInit(Body& b, const BodySetUp& s);
// One TimeStep for a visible body: new position, sprite corner moved (not
// redrawn), trail drawn to the new corner; a body whose sprite leaves the
// allowed area becomes invisible. The sprite must be hidden.
void BodyStep(Body& b);
// Sets Visible and shows or hides the sprite to match.
void BodySetVisible(Body& b, bool visible);
Real TanOf(Real a);

}  // namespace divebomb
