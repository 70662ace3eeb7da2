// A sprite: an image drawn over the scene through its AND mask and XOR image,
// removed again by putting back the area it covered.
#pragma once

#include <array>
#include <cstdint>

namespace divebomb {

// Room for the saved area of the largest sprite, 36 x 38 pixels; the device's
// block of that area takes 4 + 18 * 38 = 688 bytes.
constexpr int kBackgroundBytes = 1024;

struct Sprite {
  bool Shown = false;     // on the screen, Background holds what it covers
  int16_t Left = 0;       // top-left corner on the screen
  int16_t Top = 0;
  int16_t ClipWidth = 0;  // Left may not exceed 639 - ClipWidth
  uint16_t Image = 0;     // the AND mask's entry; the XOR image follows it
  std::array<uint8_t, kBackgroundBytes> Background{};
};

// Stores the image, corner and clip width; the sprite starts hidden. Draws
// nothing.
void SpriteInit(Sprite& s, uint16_t image, int16_t left, int16_t top, int16_t clip_width);
// Saves the area under the sprite and draws it; nothing if already shown.
void SpriteShow(Sprite& s);
// Puts the saved area back; nothing if not shown.
void SpriteHide(Sprite& s);
// Moves the corner back into columns 0..639 - ClipWidth and rows 0..476;
// true when it had to.
bool SpriteClip(Sprite& s);

}  // namespace divebomb
