// Moving bodies: start velocity from speed and angle, known positions of the
// default problem's bomb and dive, mirror symmetry, the sprite corner, the trail
// and leaving the screen.
#include <gtest/gtest.h>

#include <numbers>

#include "pc/graph.h"
#include "sim/body.h"
#include "sim/run_constants.h"
#include "sim/variant.h"
#include "sim/sprite_set.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

constexpr Real kPi = std::numbers::pi;

struct BodyScene {
  BodyScene() {
    pc.m.data_dir = images.dir();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::setgraphmode(pc::VGAHI);
    LoadSprites();
  }
  ~BodyScene() { FreeSprites(); }
  sim_fixture::ImageFolder images;
  testing_support::TestPc pc;
};

TEST(BodyInit, StartVelocityFromSignedSpeedAndAngle) {
  BodyScene scene;
  struct Case {
    Real angle, vx, vy;
  };
  const Case cases[] = {{kPi / 4, -176.7767, -176.7767},
                        {-kPi / 4, -176.7767, 176.7767},
                        {0, -250, 0}};
  for (const auto& c : cases) {
    Body b;
    BodyInit(b, {.x0 = 1000, .y0 = 2000, .speed = -250, .angle = c.angle, .image = kBombImage});
    EXPECT_NEAR(b.VX, c.vx, 1e-4) << c.angle;
    EXPECT_NEAR(b.VY, c.vy, 1e-4) << c.angle;
    EXPECT_EQ(b.Angle, c.angle);
    EXPECT_EQ(b.T, 0);
  }
}

TEST(BodyStep, FirstStepsFromTheReleaseAndNoneWhileInvisible) {
  BodyScene scene;
  Body b;
  BodyInit(b, {.x0 = 3000, .y0 = 5000, .speed = -250, .angle = kPi / 4, .ay = -9.81,
               .image = kBombImage});
  EXPECT_EQ(b.X, 3000);
  EXPECT_EQ(b.Y, 5000);
  EXPECT_EQ(b.Sprite.Left, 339);
  EXPECT_EQ(b.Sprite.Top, 209);
  EXPECT_FALSE(b.Sprite.Shown);

  const auto before = sim_fixture::Screen(scene.pc.m);
  BodyStep(b);  // invisible: nothing moves, the clock stands
  EXPECT_EQ(b.T, 0);
  EXPECT_EQ(b.X, 3000);
  EXPECT_EQ(b.Sprite.Left, 339);
  EXPECT_EQ(sim_fixture::Screen(scene.pc.m), before);

  BodySetVisible(b, true);
  EXPECT_TRUE(b.Sprite.Shown);
  SpriteHide(b.Sprite);
  BodyStep(b);
  EXPECT_EQ(b.T, 0.17);
  EXPECT_NEAR(b.X, 2969.948, 5e-4);
  EXPECT_NEAR(b.Y, 4969.806, 5e-4);
  EXPECT_EQ(b.Sprite.Left, 341);
  EXPECT_EQ(b.Sprite.Top, 211);
  BodyStep(b);
  EXPECT_NEAR(b.X, 2939.896, 5e-4);
  EXPECT_NEAR(b.Y, 4939.329, 5e-4);
  EXPECT_TRUE(b.Visible);
}

// A body without a sprite, so that it can be stepped without hiding one.
Body Unseen(Real x0, Real y0, Real angle, Real ay) {
  Body b;
  BodyInit(b, {.x0 = x0, .y0 = y0, .speed = -250, .angle = angle, .ay = ay,
               .visibility = Visibility::Visible});
  return b;
}

TEST(BodyStep, TheDefaultBombComesDownToTheGroundTestAtItsStep108) {
  BodyScene scene;
  Body bomb = Unseen(3295, 5000, kPi / 4, -9.81);
  for (int i = 0; i < 107; ++i) BodyStep(bomb);
  EXPECT_GT(bomb.Y - kGroundLevel, kGroundMargin);
  BodyStep(bomb);
  EXPECT_LE(bomb.Y - kGroundLevel, kGroundMargin);
  // 18.36 s after the release, 100.96 m up, 3245.62 m nearer the target: the
  // demonstration's bomb lands at X = 49.4 m.
  EXPECT_NEAR(bomb.T, 18.36, 1e-9);
  EXPECT_NEAR(bomb.Y, 100.96, 5e-3);
  EXPECT_NEAR(bomb.X, 3295 - 3245.62, 5e-3);
  EXPECT_TRUE(bomb.Visible);
}

TEST(BodyStep, ClimbingAndDivingAtTheSameAngleMirrorEachOther) {
  BodyScene scene;
  Body down = Unseen(6000, 5000, kPi / 4, 0), up = Unseen(6000, 5000, -kPi / 4, 0);
  for (int i = 0; i < 50; ++i) {
    BodyStep(down);
    BodyStep(up);
    ASSERT_EQ(down.X, up.X) << i;
    ASSERT_NEAR(5000 - down.Y, up.Y - 5000, 1e-9) << i;
    ASSERT_EQ(down.T, up.T) << i;
  }
  EXPECT_NEAR(down.Y, 5000 - 50 * 30.052, 5e-3);  // 30.05 m down a step
}

TEST(BodyStep, TheDefaultDivePassesTheReleaseHeightJustBeyondS) {
  BodyScene scene;
  const Real s = 3295;
  const Real x0 = DiveStartX(kDefaultProblem, HeightsOf(kDefaultProblem), s);
  EXPECT_NEAR(x0, s + 3000, 1e-9);
  Body dive = Unseen(x0, 8000, kPi / 4, 0);
  int steps = 0;
  while (dive.Y > 5000) {
    BodyStep(dive);
    ++steps;
  }
  // After its 100th step it is at 4994.8 m, 5.2 m past the release point.
  EXPECT_EQ(steps, 100);
  EXPECT_NEAR(dive.Y, 4994.8, 5e-2);
  EXPECT_NEAR(s - dive.X, 5.2, 5e-2);
}

TEST(BodyInit, OffsetsPlaceTheSpriteAndAVisibleBodyIsShown) {
  BodyScene scene;
  Body b;
  BodyInit(b, {.x0 = 9780, .y0 = 8000, .speed = -250, .visibility = Visibility::Visible,
               .image = kPlaneLevelImage, .offset_y = -11});
  EXPECT_EQ(b.Sprite.Left, 0);
  EXPECT_EQ(b.Sprite.Top, 48);
  EXPECT_TRUE(b.Sprite.Shown);
  EXPECT_EQ(scene.pc.m.Pixel(10, 60), sim_fixture::kLevelPlaneColor);
  // Clipped at creation, the body keeps the visibility it was given.
  Body c;
  BodyInit(c, {.x0 = 9800, .y0 = 8000, .speed = -250, .image = kPlaneDiveImage, .offset_x = -7,
               .offset_y = -11});
  EXPECT_EQ(c.Sprite.Left, 0);
  EXPECT_FALSE(c.Visible);
}

TEST(BodySetVisible, ShowingTwiceSavesTheBackgroundOnce) {
  BodyScene scene;
  const auto before = sim_fixture::Screen(scene.pc.m);
  Body b;
  BodyInit(b, {.x0 = 3000, .y0 = 5000, .speed = -250, .angle = kPi / 4, .image = kPlaneDiveImage,
               .offset_x = -7, .offset_y = -11});
  BodySetVisible(b, true);
  BodySetVisible(b, true);
  EXPECT_TRUE(b.Visible);
  BodySetVisible(b, false);
  EXPECT_FALSE(b.Visible);
  EXPECT_FALSE(b.Sprite.Shown);
  EXPECT_EQ(sim_fixture::Screen(scene.pc.m), before);
}

TEST(BodyStep, TrailStartsAtTheFirstCornerAndRunsToEachNewOne) {
  BodyScene scene;
  Body b;
  BodyInit(b, {.x0 = 3000, .y0 = 5000, .speed = -250, .angle = kPi / 4,
               .visibility = Visibility::Visible, .image = kBombImage, .trail_color = 10});
  EXPECT_EQ(pc::getx(), 339);
  EXPECT_EQ(pc::gety(), 209);
  for (int i = 0; i < 20; ++i) {
    SpriteHide(b.Sprite);
    BodyStep(b);
    SpriteShow(b.Sprite);
  }
  SpriteHide(b.Sprite);
  // 20 steps of 30.05 m: from (339, 209) to (369, 239) along the diagonal,
  // the trail drawn under the sprite.
  EXPECT_EQ(b.Sprite.Left, 369);
  EXPECT_EQ(b.Sprite.Top, 239);
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(scene.pc.m.Pixel(339 + k, 209 + k), 10) << k;
  EXPECT_EQ(pc::getcolor(), 10);
}

TEST(BodyStep, LeavingTheScreenDrawsTheTrailToTheUnclippedCorner) {
  BodyScene scene;
  struct Case {
    const char* edge;
    Real x0, y0, angle;
    int want_x, want_y;  // the corner the step reaches
    int clip_x, clip_y;  // where the sprite is held afterwards
  };
  // Up from row 1 by 42.5 m (2 rows); right from column 618 by 42.5 m (2 columns).
  const Case cases[] = {
      {"top", 3000, 9160, -kPi / 2, 339, -1, 339, 0},
      {"right", -2580, 5000, 0, 620, 209, 619, 209},
  };
  for (const auto& c : cases) {
    pc::setgraphmode(pc::VGAHI);
    Body b;
    BodyInit(b, {.x0 = c.x0, .y0 = c.y0, .speed = -250, .angle = c.angle,
                 .visibility = Visibility::Visible, .image = kBombImage, .trail_color = 10});
    const int start_x = b.Sprite.Left, start_y = b.Sprite.Top;
    SpriteHide(b.Sprite);
    BodyStep(b);
    EXPECT_EQ(pc::getx(), c.want_x) << c.edge;
    EXPECT_EQ(pc::gety(), c.want_y) << c.edge;
    EXPECT_EQ(scene.pc.m.Pixel(start_x, start_y), 10) << c.edge;
    EXPECT_EQ(scene.pc.m.Pixel(std::min(c.want_x, 639), std::max(c.want_y, 0)), 10) << c.edge;
    EXPECT_EQ(b.Sprite.Left, c.clip_x) << c.edge;
    EXPECT_EQ(b.Sprite.Top, c.clip_y) << c.edge;
    EXPECT_FALSE(b.Visible) << c.edge;
    const Real t = b.T;
    BodyStep(b);
    EXPECT_EQ(b.T, t) << c.edge;
    EXPECT_EQ(b.Sprite.Left, c.clip_x) << c.edge;
  }
}

}  // namespace
}  // namespace divebomb
