// The image set of the bombing run: twelve image blocks read whole from their
// files at the start of a run and released at its end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace divebomb {

// Entries are numbered 1 to 12; slot 0 of each table is unused.
constexpr int kSpriteCount = 12;

// Indices of the entries the run names.
enum SpriteIndex : uint16_t {
  kPlaneDiveImage = 1,   // AND mask, XOR image at 2
  kBombImage = 3,        // 4
  kPlaneClimbImage = 5,  // 6
  kYouWonImage = 7,
  kYouLostImage = 8,
  kPlaneLevelImage = 9,  // 10
  kCloudImage = 11,
  kTargetImage = 12,
};

// The extents (W, H below) of the planes' and the bomb's saved areas.
constexpr uint16_t kPlaneExtentW = 35, kPlaneExtentH = 37;
constexpr uint16_t kBombExtentW = 20, kBombExtentH = 20;

// W and H: the saved area of a sprite with this mask is (W + 1) x (H + 1)
// pixels. Size: the byte length of the loaded block, 0 when there is none.
struct SpriteSize {
  uint16_t W;
  uint16_t H;
  uint16_t Size;
};

extern const std::array<std::string_view, kSpriteCount + 1> SpriteFileNames;
extern std::array<std::unique_ptr<uint8_t[]>, kSpriteCount + 1> SpriteImages;
extern std::array<SpriteSize, kSpriteCount + 1> SpriteSizes;

// Reads every file into its own block. A file that is missing, empty or of
// 64 KB or more leaves its entry empty; a short read keeps what was read.
// When memory for a block cannot be had, the program ends with code 203.
void LoadSprites();
// Releases every block; all entries are empty afterwards.
void FreeSprites();

// The loaded block of an entry with its real length; empty when the entry has
// no block or the index is not an entry.
std::span<const uint8_t> SpriteBlock(int index);

}  // namespace divebomb
