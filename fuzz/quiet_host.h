// A host for fuzz targets that keeps no record of anything (palette writes,
// tones), so that millions of runs use no more memory than one.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "pc/host.h"

namespace fuzzing {

enum class Display { Open, Absent };

class QuietHost : public pc::Host {
 public:
  explicit QuietHost(Display display) : display_(display) {}
  bool OpenDisplay() override { return display_ == Display::Open; }
  void PollKeys(pc::Machine&) override {}
  // No key ever comes: a target that blocks for one is a fault of the target.
  void WaitForInput(pc::Machine&) override { std::abort(); }
  void Idle(pc::Machine&) override {}
  void Delay(pc::Machine&, uint32_t) override {}
  uint32_t TimeOfDayMs() override { return 0; }
  void Speaker(uint32_t, double) override {}
  void Halt(pc::Machine&) override {}  // never asked: ExitProgram throws in this build

 private:
  Display display_;
};

}  // namespace fuzzing
