// The test option that makes one block allocation fail (the headless runner's
// --fail-alloc N, the web page's test hook): the count, kept in one place.
#pragma once

namespace pc {

class AllocFault {
 public:
  AllocFault() = default;
  // The nth allocation (1-based) fails; 0 for never.
  explicit AllocFault(int nth) : nth_(nth) {}
  // Counts one allocation; true for the one that is to fail.
  bool Fails() { return nth_ > 0 && ++count_ == nth_; }

 private:
  int nth_ = 0;
  int count_ = 0;
};

}  // namespace pc
