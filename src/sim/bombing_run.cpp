// The bombing run: the flight frame after frame, then the prompt, which keeps
// the explosion flickering and the siren sweeping until Space.
#include "sim/bombing_run.h"

#include "pc/console.h"
#include "pc/cp866.h"
#include "pc/ega_palette.h"
#include "pc/graph.h"
#include "sim/flight.h"
#include "sim/scene_layout.h"
#include "sim/sprite_set.h"
#include "state/globals.h"

namespace divebomb {

namespace {

constexpr uint8_t kPromptColor = 11;
constexpr uint8_t kSpace = 32;

void ShowPrompt() {
  if (!BlinkMode) {
    pc::SetPaletteReg(kPromptColor, 3, 0, 0);  // steady red
    pc::setcolor(kPromptColor);
  } else {
    pc::setcolor(9);  // flickers with the explosion
  }
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
  static const std::string kPrompt = pc::Cp866("      Нажмите [ПРОБЕЛ]...");
  pc::outtextxy(layout::kPromptLeft, layout::kPromptTop, kPrompt);
}

// No pause here: the colour cycle and the siren go as fast as the loop does.
void WaitForSpace(FlightState& f) {
  for (;;) {
    if (!pc::keypressed())
      CycleExplosion(f);
    else if (pc::readkey() == kSpace)
      return;
  }
}

}  // namespace

void PlayBombingRun(const Lesson& lesson) {
  FlightState f;
  SetUpFlight(f, lesson);
  while (FlightFrame(f)) {
  }
  SpriteHide(Bodies[kClimbingPlane].Sprite);
  FreeSprites();
  if (pc::keypressed()) {
    pc::readkey();  // the key that cut the flight short: no prompt
  } else {
    ShowPrompt();
    WaitForSpace(f);
  }
  pc::nosound();
  pc::restorecrtmode();
}

}  // namespace divebomb
