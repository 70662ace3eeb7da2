// The bodies in front of the scene and behind it: with the built artwork,
// every accepted problem flown, the screen read in every frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/colors.h"
#include "pc/graph.h"
#include "sim/flight.h"
#include "sim/scene_layout.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "test_support.h"

namespace divebomb {
namespace {

using namespace layout;

constexpr int kGroundRows = pc::kScreenH - kGroundRow;  // 459 to 479

// A pixel of an image block (the device's layout, two pixels a byte).
int BlockPixel(const uint8_t* block, int x, int y) {
  const int w = (block[0] | block[1] << 8) + 1;
  const uint8_t b = block[4 + y * ((w + 1) / 2) + x / 2];
  return x % 2 == 0 ? b >> 4 : b & 0x0F;
}

struct Seen {
  int plane_over_target = 0;  // pixels of a plane on the target's picture
  int plane_in_ground = 0;    // pixels of a plane on the ground
  int bomb_in_soil = 0;       // pixels of the bomb below the grass
  // Frames with a plane shown down to the target's rows, and with any of it
  // on the screen there.
  int plane_frames = 0, plane_seen = 0;
  Outcome result = Outcome::None;
  std::string where;  // the first fault: frame and point
};

// Flies s for p and reads, in every frame, the target's rectangle and the
// ground under each shown body: what the scene had there (the saved area of
// the first body drawn over the point) against what the screen shows.
Seen FlyAndLook(const Problem& p, int s) {
  testing_support::TestPc pc;  // the built artwork
  pc.host.set_idle_close_ms(UINT64_MAX);
  ResetGlobals();
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  FlightState f;
  SetUpFlight(f, {.problem = p, .answer = int16_t(s)});
  // The target as drawn, before any body comes near: its pixels that are not sky.
  std::array<std::array<bool, kTargetRight - kTargetLeft + 1>, kTargetBottom - kTargetTop + 1> target{};
  for (int y = kTargetTop; y <= kTargetBottom; ++y)
    for (int x = kTargetLeft; x <= kTargetRight; ++x)
      target[size_t(y - kTargetTop)][size_t(x - kTargetLeft)] = pc::getpixel(x, y) != pc::CYAN;
  Seen seen;
  // The body drawn first over each point of the ground and the target's rows this frame.
  std::vector<int8_t> first(size_t(pc::kScreenW) * (pc::kScreenH - kTargetTop));
  for (int frame = 0;; ++frame) {
    const bool more = FlightFrame(f);
    std::fill(first.begin(), first.end(), int8_t(0));
    bool plane_shown = false, plane_seen = false;
    for (int i = 1; i <= kBodyCount; ++i) {
      const Sprite& sp = Bodies[i].Sprite;
      if (!sp.Shown) continue;
      const int w = (sp.Background[0] | sp.Background[1] << 8) + 1, h = (sp.Background[2] | sp.Background[3] << 8) + 1;
      const bool plane = i != kBomb;
      // The device draws no block that would reach past the right edge.
      if (sp.Left + w - 1 >= pc::kScreenW) continue;
      // High over the target's top nothing is in front of a body.
      if (sp.Top + h - 1 < kTargetTop) continue;
      plane_shown |= plane;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int sx = sp.Left + x, sy = sp.Top + y;
          if (sy >= pc::kScreenH) continue;
          const int under = BlockPixel(sp.Background.data(), x, y), shown = pc::getpixel(sx, sy);
          if (plane && shown != under) plane_seen = true;
          if (sy < kTargetTop) continue;
          int8_t& by = first[size_t(sy - kTargetTop) * pc::kScreenW + size_t(sx)];
          if (by == 0) by = int8_t(i);
          if (by != i || shown == under) continue;
          // The point changed under the first body drawn over it: by this
          // body, or by one drawn later over the same point.
          const bool on_target = sx >= kTargetLeft && sx <= kTargetRight && sy <= kTargetBottom &&
                                 target[size_t(sy - kTargetTop)][size_t(sx - kTargetLeft)] && under != pc::CYAN;
          const bool bomb_there = Bodies[kBomb].Sprite.Shown && sx >= Bodies[kBomb].Sprite.Left &&
                                  sx <= Bodies[kBomb].Sprite.Left + kBombExtentW &&
                                  sy >= Bodies[kBomb].Sprite.Top && sy <= Bodies[kBomb].Sprite.Top + kBombExtentH;
          int* fault = nullptr;
          if (sy >= kSoilTop && bomb_there) fault = &seen.bomb_in_soil;
          if (sy >= kGroundRow && !bomb_there) fault = &seen.plane_in_ground;
          if (on_target && !bomb_there) fault = &seen.plane_over_target;
          if (!fault) continue;
          if (seen.where.empty())
            seen.where = "frame " + std::to_string(frame) + " at (" + std::to_string(sx) + ", " + std::to_string(sy) + ")";
          ++*fault;
        }
    }
    seen.plane_frames += plane_shown;
    seen.plane_seen += plane_seen;
    if (!more) break;
  }
  static_assert(kGroundRows > 0);
  seen.result = f.Result;
  FreeSprites();
  return seen;
}

std::string Name(const Problem& p, int s) {
  return std::to_string(p.height) + "/" + std::to_string(p.speed) + "/" + std::to_string(p.angle) +
         (p.variant ? " (variant " + std::to_string(p.variant) + ")" : "") + " s=" + std::to_string(s);
}

void ExpectClear(const Problem& p, int s) {
  const Seen seen = FlyAndLook(p, s);
  EXPECT_EQ(seen.plane_over_target + seen.plane_in_ground + seen.bomb_in_soil, 0)
      << Name(p, s) << ": plane on the target " << seen.plane_over_target << ", on the ground "
      << seen.plane_in_ground << ", bomb in the soil " << seen.bomb_in_soil << "; first " << seen.where;
  EXPECT_NE(seen.result, Outcome::None) << Name(p, s);
  // A low plane is still seen whenever it is shown, behind the target or not.
  EXPECT_EQ(seen.plane_seen, seen.plane_frames) << Name(p, s);
}

// The lesson's own problems: the default (0) and every numbered variant, each
// at its exact answer and at both ends of the answers the field admits (the
// shortest releases the bomb nearest the target, where a low plane is over it).
TEST(SceneFront, EveryVariantFliesClearOfTheTargetAndTheGround) {
  for (int n = 0; n <= kVariantMax; ++n) {
    const Problem p = n == 0 ? kDefaultProblem : VariantProblem(n);
    const AnswerRange r = AdmissibleRange(p);
    for (int s : {int(RoundedAnswer(p)), int(r.min), int(r.max)}) ExpectClear(p, s);
  }
}

// The numbers that --height, --speed and --angle (and the page's "what if")
// take, on their round grid. Above 2000 m the planes pull out at 1500 m or
// higher, where their pictures end above the target's top; the bomb's part is
// walked at every height by the variants.
TEST(SceneFront, EntryRangesFlyClearOfTheTargetAndTheGround) {
  for (int h = kHeightMin; h <= 2000; h += 100)
    for (int v = kSpeedMin; v <= kSpeedMax; v += 10)
      for (int a = kAngleMin; a <= kAngleMax; a += 5) {
        const Problem p{h, v, a, 0};
        for (int s : {int(RoundedAnswer(p)), int(AdmissibleRange(p).min)}) ExpectClear(p, s);
      }
}

// Low releases within a few hundred metres of the target: the lowest variants
// and numbers off the round grid, every answer from the smallest admitted to
// well past the target's picture.
TEST(SceneFront, LowReleasesAtEveryShortAnswer) {
  std::vector<Problem> low;
  for (int n : {46, 138, 209, 832}) low.push_back(VariantProblem(n));
  for (const Problem& p : {Problem{1000, 300, 70, 0}, Problem{1001, 299, 69, 0}, Problem{1037, 263, 67, 0},
                           Problem{1399, 101, 31, 0}})
    low.push_back(p);
  for (const Problem& p : low)
    for (int s = AdmissibleRange(p).min; s <= 2000; s += 50) ExpectClear(p, s);
}

}  // namespace
}  // namespace divebomb
