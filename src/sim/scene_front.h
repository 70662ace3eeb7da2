// What stands in front of the flying bodies: the ground and the target's
// picture hide a plane that passes behind them, the soil hides the bomb.
#pragma once

#include <cstdint>

#include "sim/scene_layout.h"
#include "sim/sprite.h"

namespace divebomb {

// The part of the scene in front of a body: every row from floor_top down,
// and with target also the target's picture where it is not sky.
struct SceneFront {
  int16_t floor_top;
  bool target;
};

// At 20 m a pixel a plane's picture is 720 m long and the target's 840 m
// high: a plane low over the target would cover it. It flies behind the
// target and the ground.
constexpr SceneFront kPlaneFront{layout::kGroundRow, true};
// The bomb is meant to reach the target; its nose may come down into the
// grass in the frame before the ground test, never through it into the soil.
constexpr SceneFront kBombFront{layout::kSoilTop, false};

// Whether the point (x, y) of the screen, whose scene has the colour under,
// is in front.
bool IsInFront(const SceneFront& front, int x, int y, int under);

// As SpriteShow, but the points in front keep the scene's colour. A sprite
// whose area reaches no point in front is drawn as SpriteShow draws it.
void ShowBehind(Sprite& s, const SceneFront& front);

}  // namespace divebomb
