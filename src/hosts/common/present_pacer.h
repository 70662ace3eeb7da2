// When a host presents and when it wakes by itself: at most once a display
// refresh, never a half-drawn frame of a polling loop, and at each change of what blinks.
#pragma once

#include <cstdint>

#include "hosts/common/blink.h"

namespace pc {

// The clock a pacer reads: microseconds, never going back.
class PaceClock {
 public:
  virtual ~PaceClock() = default;
  virtual int64_t NowUs() const = 0;
};

// The kind of pass a host makes through the program's calls.
enum class PassKind {
  Polling,  // a pass of a polling loop: the program draws between its passes
  Pausing,  // inside a pause: what was drawn before it is finished
  Waiting,  // the program waits for a key: what it drew goes out at once
};

// What the machine's screen is, and what of the picture last painted blinks.
struct ScreenState {
  uint64_t generation = 0;
  bool chars_blink = false, cursor_blinks = false;
};

class PresentPacer {
 public:
  explicit PresentPacer(const PaceClock& clock) : clock_(clock) {}

  // Presents come at most once in `us`.
  void SetRefreshUs(int64_t us) { refresh_us_ = us > 0 ? us : refresh_us_; }
  int64_t refresh_us() const { return refresh_us_; }
  // What is shown is lost or unknown (a new window, an expose, a resize).
  void Force() { force_ = true; }

  // The picture shows something else than the machine would now.
  bool Stale(const ScreenState& s) const;
  // Whether a pass of this kind presents now: the picture is stale and no
  // present went out within this refresh; while polling, not within the
  // first refresh after a pause or wait either, where a program is drawing
  // its next frame and an unfinished one is not to be shown.
  bool Due(PassKind kind, const ScreenState& s) const;
  // When the picture next has to change by itself: a present held back by the
  // refresh (for a polling loop also by the refresh after a rest), or the next
  // change of what blinks (the cursor every 8 frames, else blinking
  // characters every 16); `limit` when neither.
  int64_t NextChangeUs(PassKind kind, const ScreenState& s, int64_t limit) const;
  // The blink phase to paint now.
  BlinkPhase Phase() const { return BlinkAt(uint64_t(clock_.NowUs() / 1000)); }

  // A picture of `generation` at `phase` was painted; `pushed` when anything
  // of it went out (a present with no change takes no refresh).
  void Painted(uint64_t generation, BlinkPhase phase, bool pushed);
  // A pause or a wait for a key ended.
  void Rested() { last_rest_us_ = clock_.NowUs(); }
  int64_t last_present_us() const { return last_present_us_; }

 private:
  const PaceClock& clock_;
  int64_t refresh_us_ = 16667;
  int64_t last_present_us_ = -1000000000;
  int64_t last_rest_us_ = -1000000000;
  uint64_t shown_generation_ = 0;
  BlinkPhase shown_phase_{};
  bool force_ = true;
};

}  // namespace pc
