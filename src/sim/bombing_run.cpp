// The bombing run: the flight frame after frame, then the prompt, which keeps
// the explosion flickering and the siren sweeping until Space.
#include "sim/bombing_run.h"

#include <cmath>

#include "pc/console.h"
#include "pc/ega_palette.h"
#include "pc/graph.h"
#include "pc/screen_note.h"
#include "pc/space_wait.h"
#include "sim/flight.h"
#include "sim/flight_report.h"
#include "sim/flight_words.h"
#include "sim/scene_layout.h"
#include "sim/sprite_set.h"
#include "state/globals.h"
#include "textui/words.h"

namespace divebomb {

namespace {

constexpr uint8_t kPromptColor = 11;

void ShowPrompt() {
  if (!BlinkMode) {
    pc::SetPaletteReg(kPromptColor, 3, 0, 0);  // steady red
    pc::setcolor(kPromptColor);
  } else {
    pc::setcolor(9);  // flickers with the explosion
  }
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
  // TRANSLATORS: the prompt at the end of a flight, in letters 16 pixels wide
  // from x = 196 over the scene. Room: 27 columns.
  const char* prompt = N_("Нажмите [ПРОБЕЛ]...");
  pc::outtextxy(layout::kPromptLeft, layout::kPromptTop, "      " + PictureWords(prompt));
  pc::AddToDescription(std::string(lang::Tr(prompt)));
}

// No pause here: the colour cycle and the siren go as fast as the loop does.
// Kept on purpose: the run's closing prompt compares each code of an extended
// key like a character, so Alt+D (scan code 32) ends it too.
void WaitForSpace(FlightState& f) {
  pc::WaitForSpace(pc::ExtendedKey::kEachCodeCompared, [&f] { CycleExplosion(f); });
}

}  // namespace

void PlayBombingRun(const Lesson& lesson) {
  FlightState f;
  SetUpFlight(f, lesson);
  // The flight's words go to the screen's description; the lesson's own
  // observer, if any, still hears every report.
  SpokenFlight words(int16_t(std::lround(f.S)), f.Observer);
  f.Observer = &words;
  while (FlightFrame(f)) {
  }
  ReportEnd(f);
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
