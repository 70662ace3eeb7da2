// Global data of the program and its start values, to which ResetGlobals
// brings them back.
#include "state/globals.h"

#include "pc/graph.h"

namespace divebomb {

bool BlinkMode = false;
int16_t GraphDriver = pc::VGA;
int16_t GraphMode = pc::VGAHI;
bool SoundOn = true;
uint16_t SirenFreq = 500;
uint16_t SirenStep = 25;

void ResetGlobals() {
  BlinkMode = false;
  GraphDriver = pc::VGA;
  GraphMode = pc::VGAHI;
  SoundOn = true;
  SirenFreq = 500;
  SirenStep = 25;
}

}  // namespace divebomb
