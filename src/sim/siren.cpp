// One step of the siren's sweep, in 16-bit unsigned arithmetic: a step of -25
// is held as 65511 and the sum wraps.
#include "sim/siren.h"

#include "pc/console.h"
#include "state/globals.h"

namespace divebomb {

namespace {
constexpr uint16_t kSirenUp = 25;
constexpr uint16_t kSirenDown = uint16_t(-25);
constexpr uint16_t kSirenTop = 2000;
constexpr uint16_t kSirenBottom = 500;
}  // namespace

void SirenTick() {
  if (!SoundOn) return;
  SirenFreq = uint16_t(SirenFreq + SirenStep);
  if (SirenFreq > kSirenTop) SirenStep = kSirenDown;
  if (SirenFreq < kSirenBottom) SirenStep = kSirenUp;
  pc::sound(SirenFreq);
}

}  // namespace divebomb
