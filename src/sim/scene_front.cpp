// Showing a sprite behind the ground and the target: drawn as always, then
// the points in front that it covered get back what its saved area holds.
#include "sim/scene_front.h"

#include <algorithm>
#include <span>

#include "pc/colors.h"
#include "pc/graph.h"
#include "sim/sprite_set.h"

namespace divebomb {

namespace {

// The colour of pixel (x, y) of an image block, -1 outside it or its length.
int PixelOf(std::span<const uint8_t> b, int x, int y) {
  if (b.size() < 4 || x < 0 || y < 0) return -1;
  const int w = (b[0] | b[1] << 8) + 1, h = (b[2] | b[3] << 8) + 1;
  const size_t at = 4 + size_t(y) * size_t((w + 1) / 2) + size_t(x / 2);
  if (x >= w || y >= h || at >= b.size()) return -1;
  return x % 2 == 0 ? b[at] >> 4 : b[at] & 0x0F;
}

}  // namespace

bool IsInFront(const SceneFront& front, int x, int y, int under) {
  if (y >= front.floor_top) return true;
  // The target's picture where the file draws it and the scene still shows
  // it (a hit turns its greys into sky).
  const int target = PixelOf(SpriteBlock(kTargetImage), x - layout::kTargetLeft, y - layout::kTargetTop);
  return front.target && target >= 0 && target != pc::CYAN && under != pc::CYAN;
}

void ShowBehind(Sprite& s, const SceneFront& front) {
  const bool was_shown = s.Shown;
  SpriteShow(s);
  if (was_shown || !s.Shown) return;
  const SpriteSize& area = SpriteSizes[s.Image];
  // Above the target's top and the floor nothing stands in front.
  if (s.Top + area.H < std::min<int>(front.floor_top, layout::kTargetTop)) return;
  for (int y = 0; y <= area.H; ++y)
    for (int x = 0; x <= area.W; ++x) {
      const int under = PixelOf(s.Background, x, y);
      if (under >= 0 && IsInFront(front, s.Left + x, s.Top + y, under))
        pc::putpixel(s.Left + x, s.Top + y, under);
    }
}

}  // namespace divebomb
