// Where the bombing run's scene lies on the 640 x 480 screen: the world origin,
// the ground, clouds, target, result picture, explosion, sprites and prompt.
#pragma once

#include <cstdint>

#include "pc/vga_state.h"

namespace divebomb::layout {

constexpr int kRight = pc::kScreenW - 1;   // 639
constexpr int kBottom = pc::kScreenH - 1;  // 479

// The world origin, the target's point on the ground: 150 columns left of the
// right edge, on the ground's top row. 20 m a pixel.
constexpr int kOriginColumn = kRight - 150;  // 489
constexpr int kGroundRow = 459;
constexpr double kPixelsPerMetre = 0.05;

// The ground: an interleaved green stripe over a brown one, the whole width.
constexpr int kGrassTop = kGroundRow, kGrassBottom = 468;
constexpr int kSoilTop = kGrassBottom + 1, kSoilBottom = kBottom;

// Cloud k has its corner at column kCloudLeft + kCloudSpacing k + random(25)
// and row kCloudTop + random(250).
constexpr int kCloudCount = 6;
constexpr int kCloudLeft = 10, kCloudSpacing = 100, kCloudLeftSpread = 25;
constexpr int kCloudTop = 50, kCloudTopSpread = 250;

// The target picture's corner, and the rectangle over it whose greys a hit
// turns into sky: (474, 417) to (514, 458).
constexpr int16_t kTargetLeft = kOriginColumn - 15, kTargetTop = kGroundRow - 42;
constexpr int16_t kTargetRight = kOriginColumn + 25, kTargetBottom = kGroundRow - 1;

// The won or lost picture in the top right corner.
constexpr int kResultLeft = 550, kResultTop = 0;

// The explosion: a disc centred this far right of and below the bomb's point.
constexpr int kExplosionOffset = 5, kExplosionRadius = 10;

// A sprite's corner from its body's screen point: the planes' corners lie 11
// rows above it, the diving and climbing plane's also 7 columns left.
constexpr int16_t kPlaneOffsetX = -7, kLevelPlaneOffsetX = 0, kPlaneOffsetY = -11;
// The area a sprite's corner may take: columns 0 to kRight - its clip width
// (the bodies': 20), rows 0 to kSpriteMaxTop.
constexpr int16_t kBodyClipWidth = 20;
constexpr int16_t kSpriteMaxTop = 476;

// The closing prompt, in the 16-pixel font.
constexpr int kPromptLeft = 100, kPromptTop = 224, kPromptHeight = 16;

}  // namespace divebomb::layout
