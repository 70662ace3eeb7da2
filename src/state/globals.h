// The few things that outlive a screen: the command-line switch, the graphics
// driver and mode, the sound switch and the siren.
#pragma once

#include <cstdint>

namespace divebomb {

extern bool BlinkMode;
extern int16_t GraphDriver;
extern int16_t GraphMode;
extern bool SoundOn;
extern uint16_t SirenFreq;
extern uint16_t SirenStep;

// Every global to its value at program start.
void ResetGlobals();

}  // namespace divebomb
