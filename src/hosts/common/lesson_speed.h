// How fast the program's time runs against the host's clock: 2, 1, 1/2, 1/4
// or 1/8. Only durations stretch; tones keep their pitch.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

class LessonSpeed {
 public:
  // The speeds offered, fastest first; level 1 is the program's own pace.
  static constexpr int kLevels = 5;
  static constexpr int kNormal = 1;

  // One level slower or faster; false at the end of the range.
  bool Slower();
  bool Faster();
  int level() const { return level_; }
  bool normal() const { return level_ == kNormal; }
  // "2", "1", "1/2", "1/4", "1/8".
  std::string Label() const;

  // The host's microseconds for `ms` of program time.
  int64_t StretchUs(uint32_t ms) const;
  // The host's whole milliseconds for `ms` of program time: what is left over
  // at 2x is carried to the next call, so that the sum is exact.
  uint64_t StretchMs(uint32_t ms);

 private:
  // Program time times kHalves[level] / 2 is host time.
  static constexpr int64_t kHalves[kLevels] = {1, 2, 4, 8, 16};
  int level_ = kNormal;
  uint64_t carry_halves_ = 0;
};

}  // namespace pc
