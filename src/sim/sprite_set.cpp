// Loading and releasing the image set: each file read whole into its own block,
// its length kept, every block released at the end of a run.
#include "sim/sprite_set.h"

#include "pc/dos.h"

namespace divebomb {

const std::array<std::string_view, kSpriteCount + 1> SpriteFileNames = {
    "",             "airplane.and", "airplane.xor", "bomb.and",  "bomb.xor",
    "airplan2.and", "airplan2.xor", "youwon.pxe",   "youlost.pxe", "airplan3.and",
    "airplan3.xor", "cloud.pxe",    "target.pxe"};

std::array<std::unique_ptr<uint8_t[]>, kSpriteCount + 1> SpriteImages;

std::array<SpriteSize, kSpriteCount + 1> SpriteSizes = {{
    {0, 0, 0},
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplane.and
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplane.xor
    {kBombExtentW, kBombExtentH, 0},    // bomb.and
    {kBombExtentW, kBombExtentH, 0},    // bomb.xor
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplan2.and
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplan2.xor
    {0, 0, 0},                          // youwon.pxe
    {0, 0, 0},                          // youlost.pxe
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplan3.and
    {kPlaneExtentW, kPlaneExtentH, 0},  // airplan3.xor
    {0, 0, 0},                          // cloud.pxe
    {0, 0, 0},                          // target.pxe
}};

namespace {

// The block length is a 16-bit field: longer files are not taken at all
// rather than cut to a block that does not match its header.
constexpr uint64_t kMaxBlockBytes = 0xFFFF;

void LoadEntry(int i) {
  SpriteImages[i].reset();
  SpriteSizes[i].Size = 0;
  pc::DosFile file;
  if (!file.Open(SpriteFileNames[i])) return;
  const uint64_t length = file.Size();
  if (length == 0 || length > kMaxBlockBytes) return;
  const auto size = uint16_t(length);
  SpriteImages[i] = pc::getmem(size);
  SpriteSizes[i].Size = size;
  file.Read(SpriteImages[i].get(), size);
  file.Close();
}

}  // namespace

void LoadSprites() {
  for (int i = 1; i <= kSpriteCount; ++i) LoadEntry(i);
}

void FreeSprites() {
  for (int i = 1; i <= kSpriteCount; ++i) {
    SpriteImages[i].reset();
    SpriteSizes[i].Size = 0;
  }
}

std::span<const uint8_t> SpriteBlock(int index) {
  if (index < 1 || index > kSpriteCount || !SpriteImages[index]) return {};
  return {SpriteImages[index].get(), SpriteSizes[index].Size};
}

}  // namespace divebomb
