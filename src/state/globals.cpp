// Global data of the program and its start values, to which ResetGlobals
// brings them back.
#include "state/globals.h"

namespace divebomb {

bool BlinkMode = false;
int16_t GraphDriver = 9;
int16_t GraphMode = 2;
bool SoundOn = true;
uint16_t SirenFreq = 500;
uint16_t SirenStep = 25;

void ResetGlobals() {
  BlinkMode = false;
  GraphDriver = 9;
  GraphMode = 2;
  SoundOn = true;
  SirenFreq = 500;
  SirenStep = 25;
}

}  // namespace divebomb
