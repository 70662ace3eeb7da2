// The present policy the hosts share: stale pictures, the refresh limit, the
// refresh held after a rest for polling loops, and the wakes for blinking.
#include "hosts/common/present_pacer.h"

#include <algorithm>

namespace pc {

bool PresentPacer::Stale(const ScreenState& s) const {
  if (force_ || s.generation != shown_generation_) return true;
  if (!s.chars_blink && !s.cursor_blinks) return false;
  // The phase moves with the clock alone, so an unchanged generation can still be stale; only the
  // parts that blink count.
  const BlinkPhase now = Phase();
  return (s.chars_blink && now.chars_on != shown_phase_.chars_on) ||
         (s.cursor_blinks && now.cursor_on != shown_phase_.cursor_on);
}

bool PresentPacer::Due(PassKind kind, const ScreenState& s) const {
  if (!Stale(s)) return false;
  if (kind == PassKind::Waiting) return true;
  const int64_t now = clock_.NowUs();
  if (now - last_present_us_ < refresh_us_) return false;
  // With a refresh of 16667, a present at 0 and a rest ended at 10000, a polling pass at 20000 is
  // refused, a pausing one accepted.
  return kind != PassKind::Polling || now - last_rest_us_ >= refresh_us_;
}

// Follows the same limits as Due, so a host that sleeps until this time finds the present allowed;
// a due time already past becomes now.
int64_t PresentPacer::NextChangeUs(PassKind kind, const ScreenState& s, int64_t limit) const {
  const int64_t now = clock_.NowUs();
  if (Stale(s)) {
    int64_t due = last_present_us_ + refresh_us_;
    if (kind == PassKind::Polling) due = std::max(due, last_rest_us_ + refresh_us_);
    if (kind == PassKind::Waiting) due = now;
    return std::min(limit, std::max(now, due));
  }
  // The cursor's shorter period goes first: its changes include those of the characters.
  const int frames = s.cursor_blinks ? kCursorBlinkFrames : s.chars_blink ? kCharBlinkFrames : 0;
  if (!frames) return limit;
  return std::min(limit, int64_t(NextBlinkChangeMs(uint64_t(now / 1000), frames)) * 1000);
}

void PresentPacer::Painted(uint64_t generation, BlinkPhase phase, bool pushed) {
  if (pushed) last_present_us_ = clock_.NowUs();
  // Recorded even when nothing was pushed, or Stale would stay true.
  shown_generation_ = generation;
  shown_phase_ = phase;
  force_ = false;
}

}  // namespace pc
