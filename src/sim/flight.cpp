// The flight: the scene is drawn once, then every frame hides the sprites in
// reverse drawing order, moves the bodies by one time step and shows them
// again, so the scene behind them is never redrawn.
#include "sim/flight.h"

#include <cmath>

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/ega_palette.h"
#include "pc/graph.h"
#include "sim/flight_report.h"
#include "sim/result_cards.h"
#include "sim/run_constants.h"
#include "sim/scene.h"
#include "sim/scene_front.h"
#include "sim/scene_layout.h"
#include "sim/siren.h"
#include "sim/sprite_set.h"
#include "sim/target.h"
#include "sim/turned_sprites.h"
#include "state/globals.h"

namespace divebomb {

std::array<Body, kBodyCount + 1> Bodies;

namespace {

using namespace layout;

constexpr Real kSpeedSign = -1;  // X decreases: the bodies fly to the right
constexpr Real kGravityY = -kGravity;
constexpr uint8_t kExplosionColor = 9;
constexpr uint8_t kTrailColor = pc::LIGHTGREEN;

void DrawScene() {
  pc::setfillstyle(pc::SOLID_FILL, pc::CYAN);
  pc::setcolor(pc::CYAN);
  pc::bar(0, 0, pc::getmaxx(), pc::getmaxy());
  for (int k = 0; k < kCloudCount; ++k) {
    const int x = kCloudLeft + kCloudSpacing * k + pc::random(kCloudLeftSpread);
    const int y = kCloudTop + pc::random(kCloudTopSpread);
    pc::putimage(x, y, SpriteBlock(kCloudImage), pc::COPY_PUT);
  }
  pc::setfillstyle(pc::SOLID_FILL, pc::BROWN);
  pc::bar(0, kSoilTop, kRight, kSoilBottom);
  pc::setfillstyle(pc::INTERLEAVE_FILL, pc::LIGHTGREEN);
  pc::bar(0, kGrassTop, kRight, kGrassBottom);
  pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
  pc::putimage(kTargetLeft, kTargetTop, SpriteBlock(kTargetImage), pc::COPY_PUT);
}

void CreateBodies(const FlightState& f, const Problem& p) {
  const Real alpha = AngleRadians(p);
  const Real speed = kSpeedSign * p.speed;
  // The bomb's trail starts at its start point: nothing moves the current
  // point between its creation and its first step.
  BodyInit(Bodies[kBomb], {.x0 = f.S, .y0 = f.Heights.release, .speed = speed, .angle = alpha,
                           .ay = kGravityY, .image = kBombImage, .trail_color = kTrailColor});
  // Diving at alpha from the cruise height, the plane reaches the release
  // height above X = s.
  BodyInit(Bodies[kDivingPlane],
           {.x0 = DiveStartX(p, f.Heights, f.S), .y0 = f.Heights.cruise, .speed = speed,
            .angle = alpha, .image = kPlaneDiveImage, .offset_x = kPlaneOffsetX,
            .offset_y = kPlaneOffsetY});
  // Its start is set at the pull-out.
  BodyInit(Bodies[kClimbingPlane],
           {.x0 = 0, .y0 = 200, .speed = speed, .angle = -alpha, .image = kPlaneClimbImage,
            .offset_x = kPlaneOffsetX, .offset_y = kPlaneOffsetY});
  BodyInit(Bodies[kLevelPlane],
           {.x0 = kLevelStartX, .y0 = f.Heights.cruise, .speed = speed,
            .visibility = Visibility::Visible, .image = kPlaneLevelImage,
            .offset_x = kLevelPlaneOffsetX, .offset_y = kPlaneOffsetY});
}

// The bomb is at the ground: hit or miss, result picture and explosion.
void DecideOutcome(FlightState& f) {
  Body& bomb = Bodies[kBomb];
  bomb.Visible = false;  // its sprite is hidden already
  pc::setfillstyle(pc::SOLID_FILL, kExplosionColor);
  pc::setcolor(kExplosionColor);
  if (std::abs(bomb.X - kHitCentre) <= kHitReach && std::abs(bomb.Y - kHitCentre) <= kHitReach) {
    f.Result = Outcome::Hit;
    pc::putimage(kResultLeft, kResultTop, SpriteBlock(kYouWonImage), pc::COPY_PUT);
    EraseTarget(kTargetLeft, kTargetTop, kTargetRight, kTargetBottom);
  } else {
    f.Result = Outcome::Miss;
    pc::putimage(kResultLeft, kResultTop, SpriteBlock(kYouLostImage), pc::COPY_PUT);
    f.Lost = true;
  }
  pc::fillellipse(WorldToScreenX(bomb.X) + kExplosionOffset,
                  WorldToScreenY(bomb.Y) + kExplosionOffset, kExplosionRadius, kExplosionRadius);
  ReportGroundTest(f, f.Result);
}

// With every sprite off the screen, the roles change by their flags alone.
void ChangeRoles(FlightState& f) {
  Body& dive = Bodies[kDivingPlane];
  Body& climb = Bodies[kClimbingPlane];
  Body& level = Bodies[kLevelPlane];
  if (dive.Y <= f.Heights.pull_out && dive.Visible) {
    dive.Visible = false;
    climb.X0 = dive.X;
    climb.Y0 = dive.Y;
    climb.Visible = true;
    ReportPullOut(f);
  }
  if (level.X <= dive.X && level.Visible) {
    level.Visible = false;
    dive.Visible = true;
  }
}

// Steps every visible body by one time step, the flight's clock with them.
MovedBodies MoveBodies(FlightState& f) {
  MovedBodies moved{};
  for (int i = 1; i <= kBodyCount; ++i) {
    moved[size_t(i)] = Bodies[i].Visible;
    BodyStep(Bodies[i]);
  }
  f.Time = f.Time + TimeStep;
  return moved;
}

}  // namespace

void SetUpFlight(FlightState& f, const Lesson& lesson) {
  pc::randomize();  // the clouds differ from run to run
  pc::setgraphmode(GraphMode);
  LoadSprites();
  TurnSpritesTo(lesson.problem.angle);
  TakeResultCardsInLanguage();
  DrawScene();
  f.Heights = HeightsOf(lesson.problem);
  f.S = lesson.answer;
  f.Observer = lesson.observer;
  CreateBodies(f, lesson.problem);
  f.Released = false;
  ReportBegin(f, lesson);
}

bool FlightFrame(FlightState& f) {
  if (pc::keypressed()) {
    if (f.Result == Outcome::None) ReportGroundTest(f, Outcome::None);
    return false;
  }
  Body& bomb = Bodies[kBomb];
  // The bomb starts at (s, h) wherever the plane is at this moment.
  if (Bodies[kDivingPlane].Y <= f.Heights.release && !f.Released) {
    BodySetVisible(bomb, true);
    f.Released = true;
    ReportRelease(f);
  }
  for (int i = kBodyCount; i >= 1; --i)
    if (Bodies[i].Visible) SpriteHide(Bodies[i].Sprite);
  ChangeRoles(f);
  const MovedBodies moved = MoveBodies(f);
  if (bomb.Y - kGroundLevel <= kGroundMargin && bomb.Visible) DecideOutcome(f);
  ReportFrame(f, moved);
  ++f.Frame;
  bool any_visible = false;
  for (int i = 1; i <= kBodyCount; ++i)
    if (Bodies[i].Visible) {
      ShowBehind(Bodies[i].Sprite, i == kBomb ? kBombFront : kPlaneFront);
      any_visible = true;
    }
  pc::delay(kFrameWaitMs);
  CycleExplosion(f);
  return any_visible;
}

void CycleExplosion(FlightState& f) {
  pc::SetPaletteReg(kExplosionColor, 3, f.CycleStep, 0);
  if (++f.CycleStep > 3) f.CycleStep = 0;
  if (f.Lost) SirenTick();
}

}  // namespace divebomb
