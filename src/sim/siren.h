// The siren after a miss: a triangular sweep between 475 and 2025 Hz, one
// 25 Hz step a call, carried on from run to run in SirenFreq and SirenStep.
#pragma once

namespace divebomb {

// With the sound on: the next tone of the sweep on the speaker.
void SirenTick();

}  // namespace divebomb
