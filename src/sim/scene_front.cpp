// Showing a sprite behind the ground and the target: copies of its mask and
// image that leave the points in front alone, made only when it comes near.
#include "sim/scene_front.h"

#include <algorithm>
#include <span>
#include <vector>

#include "pc/colors.h"
#include "pc/graph.h"
#include "sim/sprite_set.h"

namespace divebomb {

namespace {

// A block's width and the rows that its length really holds.
struct BlockShape {
  int w = 0, rows = 0, row_bytes = 0;
};
BlockShape ShapeOf(std::span<const uint8_t> block) {
  if (block.size() < 4) return {};
  BlockShape b;
  b.w = (block[0] | block[1] << 8) + 1;
  b.row_bytes = (b.w + 1) / 2;
  const int h = (block[2] | block[3] << 8) + 1;
  b.rows = std::min(h, int((block.size() - 4) / size_t(b.row_bytes)));
  return b;
}

int PixelOf(std::span<const uint8_t> block, const BlockShape& b, int x, int y) {
  const uint8_t byte = block[4 + size_t(y) * size_t(b.row_bytes) + size_t(x / 2)];
  return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// The target's picture where it is drawn and not sky, neither in the file nor
// on the screen now (a hit turns its greys into sky).
bool IsTarget(int x, int y) {
  const std::span<const uint8_t> block = SpriteBlock(kTargetImage);
  const BlockShape b = ShapeOf(block);
  const int dx = x - layout::kTargetLeft, dy = y - layout::kTargetTop;
  if (dx < 0 || dy < 0 || dx >= b.w || dy >= b.rows) return false;
  return PixelOf(block, b, dx, dy) != pc::CYAN && pc::getpixel(x, y) != pc::CYAN;
}

// A copy of the block drawn at (left, top) whose pixels at points in front
// are `clear`.
std::vector<uint8_t> Cleared(std::span<const uint8_t> block, int left, int top, const SceneFront& front,
                             uint8_t clear) {
  std::vector<uint8_t> out(block.begin(), block.end());
  const BlockShape b = ShapeOf(block);
  for (int y = 0; y < b.rows; ++y)
    for (int x = 0; x < b.w; ++x) {
      if (!IsInFront(front, left + x, top + y)) continue;
      uint8_t& byte = out[4 + size_t(y) * size_t(b.row_bytes) + size_t(x / 2)];
      byte = x % 2 == 0 ? uint8_t((byte & 0x0F) | clear << 4) : uint8_t((byte & 0xF0) | clear);
    }
  return out;
}

}  // namespace

bool IsInFront(const SceneFront& front, int x, int y) {
  return y >= front.floor_top || (front.target && IsTarget(x, y));
}

void ShowBehind(Sprite& s, const SceneFront& front) {
  const std::span<const uint8_t> mask = SpriteBlock(s.Image), image = SpriteBlock(s.Image + 1);
  const BlockShape m = ShapeOf(mask), i = ShapeOf(image);
  const int right = s.Left + std::max(m.w, i.w) - 1, bottom = s.Top + std::max(m.rows, i.rows) - 1;
  const bool near_target = front.target && right >= layout::kTargetLeft && s.Left <= layout::kTargetRight &&
                           bottom >= layout::kTargetTop && s.Top <= layout::kTargetBottom;
  if (s.Shown || (bottom < front.floor_top && !near_target)) {
    SpriteShow(s);
    return;
  }
  SpriteShowWith(s, Cleared(mask, s.Left, s.Top, front, 0x0F), Cleared(image, s.Left, s.Top, front, 0));
}

}  // namespace divebomb
