// The flight's sprites for the problem's dive angle: the shared art gives the
// image files at 45 degrees, turns the bomber and the bomb with the angle, and
// takes the place of the loaded images only where a file was loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "sim/sprite_art.h"
#include "sim/sprite_set.h"
#include "sim/turned_sprites.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

namespace art = sprite_art;

std::vector<uint8_t> FileBytes(const std::string& name) {
  std::ifstream f(testing_support::TestPc::DataDir() + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(SpriteArt, GivesTheImageFilesAtFortyFiveDegrees) {
  const art::Blocks dive = art::BlocksOf(art::Bomber(art::DivePose(45)));
  const art::Blocks climb = art::BlocksOf(art::Bomber(art::ClimbPose(45)));
  const art::Blocks level = art::BlocksOf(art::Bomber(art::LevelPose()));
  const art::Blocks bomb = art::BlocksOf(art::Bomb());
  EXPECT_EQ(dive.mask, FileBytes("airplane.and"));
  EXPECT_EQ(dive.image, FileBytes("airplane.xor"));
  EXPECT_EQ(climb.mask, FileBytes("airplan2.and"));
  EXPECT_EQ(climb.image, FileBytes("airplan2.xor"));
  EXPECT_EQ(level.mask, FileBytes("airplan3.and"));
  EXPECT_EQ(bomb.mask, FileBytes("bomb.and"));
  EXPECT_EQ(bomb.image, FileBytes("bomb.xor"));
}

// The direction, in degrees below the horizon, of the long axis of the art's
// drawn pixels (second moments about their centre).
double AxisDegrees(const art::Art& a) {
  double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (a.Get(x, y) != art::kClear) {
        n += 1, sx += x, sy += y, sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y;
      }
  const double cxx = sxx / n - sx / n * sx / n, cyy = syy / n - sy / n * sy / n;
  const double cxy = sxy / n - sx / n * sy / n;
  return 0.5 * std::atan2(2 * cxy, cxx - cyy) * 180 / std::numbers::pi;
}

TEST(SpriteArt, TurnsTheBomberAndTheBombWithTheDive) {
  const double dive45 = AxisDegrees(art::Bomber(art::DivePose(45)));
  const double climb45 = AxisDegrees(art::Bomber(art::ClimbPose(45)));
  const double bomb50 = AxisDegrees(art::Bomb(50));
  for (int alpha : {30, 38, 55, 70}) {
    SCOPED_TRACE(alpha);
    EXPECT_NEAR(AxisDegrees(art::Bomber(art::DivePose(alpha))) - dive45, alpha - 45, 3.0);
    EXPECT_NEAR(AxisDegrees(art::Bomber(art::ClimbPose(alpha))) - climb45, 45 - alpha, 3.0);
    EXPECT_NEAR(AxisDegrees(art::Bomb(alpha + kBombExtraDegrees)) - bomb50, alpha - 45, 3.0);
  }
  // The file's bomb is the art turned to 50 degrees.
  EXPECT_NEAR(AxisDegrees(art::Bomb()), bomb50, 0.5);
}

TEST(TurnSpritesTo, ReplacesOnlyTheLoadedPairsOfTheTurnedBodies) {
  sim_fixture::FlightScene scene;
  scene.images.Remove("airplan2.xor");  // the climbing plane has no image
  LoadSprites();
  const std::vector<uint8_t> level(SpriteBlock(kPlaneLevelImage).begin(),
                                   SpriteBlock(kPlaneLevelImage).end());
  const std::vector<uint8_t> fixture_dive(SpriteBlock(kPlaneDiveImage).begin(),
                                          SpriteBlock(kPlaneDiveImage).end());
  TurnSpritesTo(45);
  EXPECT_TRUE(std::ranges::equal(SpriteBlock(kPlaneDiveImage), fixture_dive));
  TurnSpritesTo(62);
  const art::Blocks dive = art::BlocksOf(art::Bomber(art::DivePose(62)));
  const art::Blocks bomb = art::BlocksOf(art::Bomb(67));
  EXPECT_TRUE(std::ranges::equal(SpriteBlock(kPlaneDiveImage), dive.mask));
  EXPECT_TRUE(std::ranges::equal(SpriteBlock(kPlaneDiveImage + 1), dive.image));
  EXPECT_TRUE(std::ranges::equal(SpriteBlock(kBombImage + 1), bomb.image));
  EXPECT_TRUE(SpriteBlock(kPlaneClimbImage + 1).empty());
  EXPECT_TRUE(std::ranges::equal(SpriteBlock(kPlaneLevelImage), level));
}

}  // namespace
}  // namespace divebomb
