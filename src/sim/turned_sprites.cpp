// Drawing the bomber and the bomb for another dive angle, once per angle, and
// putting the blocks in place of the loaded files' images.
#include "sim/turned_sprites.h"

#include <array>
#include <cstring>

#include "pc/dos.h"
#include "sim/sprite_art.h"
#include "sim/sprite_set.h"

namespace divebomb {

namespace {

struct TurnedSet {
  sprite_art::Blocks dive, bomb, climb;
};

// The last angle's set, kept: a run and its repeats turn to the same angle.
const TurnedSet& TurnedFor(int degrees) {
  static int kept_degrees = kFileSpriteDegrees;
  static TurnedSet kept;
  if (degrees != kept_degrees) {
    const double a = degrees;
    kept = TurnedSet{sprite_art::BlocksOf(sprite_art::Bomber(sprite_art::DivePose(a))),
                     sprite_art::BlocksOf(sprite_art::Bomb(a + kBombExtraDegrees)),
                     sprite_art::BlocksOf(sprite_art::Bomber(sprite_art::ClimbPose(a)))};
    kept_degrees = degrees;
  }
  return kept;
}

void Replace(int index, const std::vector<uint8_t>& block) {
  SpriteImages[size_t(index)] = pc::getmem(block.size());
  std::memcpy(SpriteImages[size_t(index)].get(), block.data(), block.size());
  SpriteSizes[size_t(index)].Size = uint16_t(block.size());
}

void ReplacePair(int mask_index, const sprite_art::Blocks& blocks) {
  if (SpriteBlock(mask_index).empty() || SpriteBlock(mask_index + 1).empty()) return;
  Replace(mask_index, blocks.mask);
  Replace(mask_index + 1, blocks.image);
}

}  // namespace

void TurnSpritesTo(int degrees) {
  if (degrees == kFileSpriteDegrees) return;
  const TurnedSet& set = TurnedFor(degrees);
  ReplacePair(kPlaneDiveImage, set.dive);
  ReplacePair(kBombImage, set.bomb);
  ReplacePair(kPlaneClimbImage, set.climb);
}

}  // namespace divebomb
