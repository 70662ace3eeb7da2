// Moving bodies: start velocity from speed and angle, closed-form positions
// on an accumulated clock, the sprite corner, the trail and leaving the screen.
#include <gtest/gtest.h>

#include <numbers>

#include "pc/graph.h"
#include "sim/body.h"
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
    BodyInit(b, 1000, 2000, -250, c.angle, 0, 0, false, kBombImage, 0, 0, 0);
    EXPECT_NEAR(b.VX, c.vx, 1e-4) << c.angle;
    EXPECT_NEAR(b.VY, c.vy, 1e-4) << c.angle;
    EXPECT_EQ(b.Angle, c.angle);
    EXPECT_EQ(b.T, 0);
  }
}

TEST(BodyStep, ClosedFormPositionsOnTheAccumulatedClock) {
  BodyScene scene;
  Body b;
  BodyInit(b, 3000, 5000, -250, kPi / 4, 0, -9.81, false, kBombImage, 0, 0, 0);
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
  // The clock is the sum of its steps, the position its closed form.
  Real t = 0;
  for (int i = 0; i < 100; ++i) t = t + 0.17;
  for (int i = 2; i < 100; ++i) BodyStep(b);
  EXPECT_EQ(b.T, t);
  EXPECT_EQ(b.Y, (b.VY * t + 5000) + ((-9.81 * t) * t) / 2);
}

TEST(BodyInit, OffsetsPlaceTheSpriteAndAVisibleBodyIsShown) {
  BodyScene scene;
  Body b;
  BodyInit(b, 9780, 8000, -250, 0, 0, 0, true, kPlaneLevelImage, 0, 0, -11);
  EXPECT_EQ(b.Sprite.Left, 0);
  EXPECT_EQ(b.Sprite.Top, 48);
  EXPECT_TRUE(b.Sprite.Shown);
  EXPECT_EQ(scene.pc.m.Pixel(10, 60), sim_fixture::kLevelPlaneColor);
  // Clipped at creation, the body keeps the visibility it was given.
  Body c;
  BodyInit(c, 9800, 8000, -250, 0, 0, 0, false, kPlaneDiveImage, 0, -7, -11);
  EXPECT_EQ(c.Sprite.Left, 0);
  EXPECT_FALSE(c.Visible);
}

TEST(BodySetVisible, ShowingTwiceSavesTheBackgroundOnce) {
  BodyScene scene;
  const auto before = sim_fixture::Screen(scene.pc.m);
  Body b;
  BodyInit(b, 3000, 5000, -250, kPi / 4, 0, 0, false, kPlaneDiveImage, 0, -7, -11);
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
  BodyInit(b, 3000, 5000, -250, kPi / 4, 0, 0, true, kBombImage, 10, 0, 0);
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
    BodyInit(b, c.x0, c.y0, -250, c.angle, 0, 0, true, kBombImage, 10, 0, 0);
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

TEST(TanOf, QuarterTurnIsOne) { EXPECT_NEAR(TanOf(kPi / 4), 1.0, 1e-15); }

}  // namespace
}  // namespace divebomb
