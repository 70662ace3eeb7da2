// Showing, hiding and clipping a sprite. Only the sprite's own area is saved
// and restored, so the scene behind it is never redrawn.
#include "sim/sprite.h"

#include "pc/graph.h"
#include "pc/narrow.h"
#include "sim/scene_layout.h"
#include "sim/sprite_set.h"

namespace divebomb {

namespace {
constexpr int16_t kMaxTop = layout::kSpriteMaxTop;
constexpr int16_t kMaxRight = layout::kRight;

// Background holds the block of the largest saved area, a plane's: its two
// size words and its rows of two pixels a byte.
constexpr int kLargestAreaW = kPlaneExtentW + 1, kLargestAreaH = kPlaneExtentH + 1;
static_assert(kBombExtentW <= kPlaneExtentW && kBombExtentH <= kPlaneExtentH);
static_assert(4 + (kLargestAreaW + 1) / 2 * kLargestAreaH <= kBackgroundBytes);

bool IsSpriteMask(uint16_t image) { return image >= 1 && image < kSpriteCount; }
}  // namespace

void SpriteInit(Sprite& s, uint16_t image, int16_t left, int16_t top, int16_t clip_width) {
  s.Image = image;
  s.Left = left;
  s.Top = top;
  s.ClipWidth = clip_width;
  s.Shown = false;
}

void SpriteShow(Sprite& s) {
  if (s.Shown || !IsSpriteMask(s.Image)) return;
  const SpriteSize& area = SpriteSizes[s.Image];
  // getimage refuses an area whose block would not fit, so Background is
  // never written past its end; a sprite whose area was not saved is not drawn.
  if (!pc::getimage(s.Left, s.Top, s.Left + area.W, s.Top + area.H, s.Background)) return;
  pc::putimage(s.Left, s.Top, SpriteBlock(s.Image), pc::AND_PUT);
  pc::putimage(s.Left, s.Top, SpriteBlock(s.Image + 1), pc::XOR_PUT);
  s.Shown = true;
}

void SpriteHide(Sprite& s) {
  if (!s.Shown) return;
  pc::putimage(s.Left, s.Top, s.Background, pc::COPY_PUT);
  s.Shown = false;
}

bool SpriteClip(Sprite& s) {
  bool moved = false;
  if (s.Left < 0) {
    s.Left = 0;
    moved = true;
  }
  if (s.Left > kMaxRight - s.ClipWidth) {
    s.Left = pc::Narrow<int16_t>(kMaxRight - s.ClipWidth);
    moved = true;
  }
  if (s.Top < 0) {
    s.Top = 0;
    moved = true;
  }
  if (s.Top > kMaxTop) {
    s.Top = kMaxTop;
    moved = true;
  }
  return moved;
}

}  // namespace divebomb
