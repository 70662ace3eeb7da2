// The flight: the scene is drawn once, then every frame hides the sprites in
// reverse drawing order, moves the bodies by one time step and shows them
// again, so the scene behind them is never redrawn.
#include "sim/flight.h"

#include <cmath>

#include "pictures/palette.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "state/globals.h"
#include "sim/result_cards.h"
#include "sim/run_constants.h"
#include "sim/scene.h"
#include "sim/siren.h"
#include "sim/sprite_set.h"
#include "sim/target.h"
#include "sim/variant.h"

namespace divebomb {

std::array<Body, kBodyCount + 1> Bodies;

namespace {

constexpr Real kSpeedSign = -1;  // X decreases: the bodies fly to the right
constexpr Real kGravityY = -kGravity;
constexpr uint8_t kExplosionColor = 9;
constexpr uint8_t kTrailColor = pc::LIGHTGREEN;

void DrawScene() {
  pc::setfillstyle(pc::SOLID_FILL, pc::CYAN);
  pc::setcolor(pc::CYAN);
  pc::bar(0, 0, pc::getmaxx(), pc::getmaxy());
  for (int k = 0; k <= 5; ++k) {
    const int x = 10 + 100 * k + pc::random(25);
    const int y = 50 + pc::random(250);
    pc::putimage(x, y, SpriteBlock(kCloudImage), pc::COPY_PUT);
  }
  pc::setfillstyle(pc::SOLID_FILL, pc::BROWN);
  pc::bar(0, 469, 639, 479);
  pc::setfillstyle(pc::INTERLEAVE_FILL, pc::LIGHTGREEN);
  pc::bar(0, 459, 639, 468);
  pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
  pc::putimage(WorldToScreenX(0) - 15, WorldToScreenY(0) - 42, SpriteBlock(kTargetImage),
               pc::COPY_PUT);
}

void CreateBodies(const Problem& p, int16_t answer) {
  const Real s = answer;
  const Real alpha = AngleRadians(p);
  const Real speed = kSpeedSign * p.speed;
  const RunHeights heights = HeightsOf(p);
  // The bomb's trail starts at its start point: nothing moves the current
  // point between its creation and its first step.
  BodyInit(Bodies[kBomb], s, heights.release, speed, alpha, 0, kGravityY, false, kBombImage,
           kTrailColor, 0, 0);
  // Diving at alpha from the cruise height, the plane reaches the release
  // height above X = s.
  BodyInit(Bodies[kDivingPlane], DiveStartX(p, s), heights.cruise, speed, alpha, 0, 0, false,
           kPlaneDiveImage, 0, -7, -11);
  // Its start is set at the pull-out.
  BodyInit(Bodies[kClimbingPlane], 0, 200, speed, -alpha, 0, 0, false, kPlaneClimbImage, 0, -7,
           -11);
  BodyInit(Bodies[kLevelPlane], kLevelStartX, heights.cruise, speed, 0, 0, 0, true,
           kPlaneLevelImage, 0, 0, -11);
}

// The bomb is at the ground: hit or miss, result picture and explosion.
void DecideOutcome(FlightState& f) {
  Body& bomb = Bodies[kBomb];
  bomb.Visible = false;  // its sprite is hidden already
  pc::setfillstyle(pc::SOLID_FILL, kExplosionColor);
  pc::setcolor(kExplosionColor);
  if (std::abs(bomb.X - kHitCentre) <= kHitReach && std::abs(bomb.Y - kHitCentre) <= kHitReach) {
    f.Result = Outcome::Hit;
    pc::putimage(550, 0, SpriteBlock(kYouWonImage), pc::COPY_PUT);
    EraseTarget(int16_t(WorldToScreenX(0) - 15), int16_t(WorldToScreenY(0) - 42),
                int16_t(WorldToScreenX(0) + 25), int16_t(WorldToScreenY(0) - 1));
  } else {
    f.Result = Outcome::Miss;
    pc::putimage(550, 0, SpriteBlock(kYouLostImage), pc::COPY_PUT);
    f.Lost = true;
  }
  pc::fillellipse(WorldToScreenX(bomb.X) + 5, WorldToScreenY(bomb.Y) + 5, 10, 10);
}

}  // namespace

void SetUpFlight(FlightState& f, int16_t s, const Problem& p) {
  pc::randomize();  // the clouds differ from run to run
  pc::setgraphmode(GraphMode);
  LoadSprites();
  TakeResultCardsInLanguage();
  DrawScene();
  CreateBodies(p, s);
  f.Released = false;
  f.ReleaseHeight = HeightsOf(p).release;
  f.PullOutHeight = HeightsOf(p).pull_out;
}

bool FlightFrame(FlightState& f) {
  if (pc::keypressed()) return false;
  Body& dive = Bodies[kDivingPlane];
  Body& bomb = Bodies[kBomb];
  Body& climb = Bodies[kClimbingPlane];
  Body& level = Bodies[kLevelPlane];

  // The bomb starts at (s, h) wherever the plane is at this moment.
  if (dive.Y <= f.ReleaseHeight && !f.Released) {
    BodySetVisible(bomb, true);
    f.Released = true;
  }
  for (int i = kBodyCount; i >= 1; --i)
    if (Bodies[i].Visible) SpriteHide(Bodies[i].Sprite);
  // With every sprite off the screen, the roles change by their flags alone.
  if (dive.Y <= f.PullOutHeight && dive.Visible) {
    dive.Visible = false;
    climb.X0 = dive.X;
    climb.Y0 = dive.Y;
    climb.Visible = true;
  }
  if (level.X <= dive.X && level.Visible) {
    level.Visible = false;
    dive.Visible = true;
  }
  for (int i = 1; i <= kBodyCount; ++i) BodyStep(Bodies[i]);
  if (bomb.Y - kGroundLevel <= kGroundMargin && bomb.Visible) DecideOutcome(f);
  bool any_visible = false;
  for (int i = 1; i <= kBodyCount; ++i)
    if (Bodies[i].Visible) {
      SpriteShow(Bodies[i].Sprite);
      any_visible = true;
    }
  pc::delay(20);
  CycleExplosion(f);
  return any_visible;
}

void CycleExplosion(FlightState& f) {
  SetPaletteReg(kExplosionColor, 3, f.CycleStep, 0);
  if (++f.CycleStep > 3) f.CycleStep = 0;
  if (f.Lost) SirenTick();
}

}  // namespace divebomb
