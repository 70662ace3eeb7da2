// The speed levels and the stretching of the program's pauses into host time.
#include "hosts/common/lesson_speed.h"

namespace pc {

bool LessonSpeed::Slower() {
  if (level_ + 1 >= kLevels) return false;
  ++level_;
  return true;
}

bool LessonSpeed::Faster() {
  if (level_ == 0) return false;
  --level_;
  carry_halves_ = 0;
  return true;
}

std::string LessonSpeed::Label() const {
  static const char* const kLabels[kLevels] = {"2", "1", "1/2", "1/4", "1/8"};
  return kLabels[level_];
}

int64_t LessonSpeed::StretchUs(uint32_t ms) const { return int64_t(ms) * kHalves[level_] * 500; }

uint64_t LessonSpeed::StretchMs(uint32_t ms) {
  const uint64_t halves = uint64_t(ms) * uint64_t(kHalves[level_]) + carry_halves_;
  carry_halves_ = halves % 2;
  return halves / 2;
}

}  // namespace pc
