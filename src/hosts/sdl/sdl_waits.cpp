// The SDL host's waits and presents: readkey sleeps until a key or the next
// change of what blinks and shows its last frame at once; a polling loop runs
// one pass a millisecond and rests until something is due when it changes
// nothing; pauses end on time and present at the display's refresh.
#include <algorithm>
#include <thread>

#include "hosts/sdl/sdl_host.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr int64_t kLongestWaitUs = 500000;  // a wait wakes at least this often
constexpr int64_t kPassUs = 1000;           // a polling pass
constexpr int64_t kBehindUs = 20000;        // a polling loop this late starts its count anew
constexpr int64_t kEventWaitUs = 2000;      // shorter waits sleep, then look at events
constexpr int64_t kPumpUs = 16000;          // SDL's own event sources are looked at this often
constexpr int64_t kBatchUs = 4000;          // polling passes run this far ahead, then sleep together

}  // namespace

bool SdlHost::Stale(const Machine& m, int64_t now_us) const {
  if (!window_) return false;
  if (force_present_ || m.generation != shown_generation_) return true;
  if (lab_.showing() != shown_lab_ || (shown_lab_ && lab_.revision() != shown_lab_revision_)) return true;
  const FramePainter& p = presenter_.painter();
  const BlinkPhase phase = BlinkAt(uint64_t(now_us / 1000));
  return (p.blinking_chars() && phase.chars_on != shown_phase_.chars_on) ||
         (p.blinking_cursor() && phase.cursor_on != shown_phase_.cursor_on);
}

int64_t SdlHost::NextChangeUs(const Machine& m, int64_t now_us, int64_t limit) const {
  if (!window_) return limit;
  if (Stale(m, now_us)) return std::min(limit, std::max(now_us, last_present_us_ + refresh_us_));
  // Only what blinks wakes the window: the cursor every 8 frames, else
  // blinking characters every 16.
  const FramePainter& p = presenter_.painter();
  int frames = 0;
  if (p.blinking_cursor())
    frames = kCursorBlinkFrames;
  else if (p.blinking_chars())
    frames = kCharBlinkFrames;
  if (!frames) return limit;
  return std::min(limit, int64_t(NextBlinkChangeMs(uint64_t(now_us / 1000), frames)) * 1000);
}

void SdlHost::PresentIfDue(Machine& m, bool polling) {
  const int64_t now = NowUs();
  if (!Stale(m, now)) return;
  if (now - last_present_us_ < refresh_us_) return;
  if (polling && now - last_rest_us_ < refresh_us_) return;
  Present(m, now);
}

void SdlHost::PresentNow(Machine& m) {
  const int64_t now = NowUs();
  if (Stale(m, now)) Present(m, now);
}

void SdlHost::Present(Machine& m, int64_t now_us) {
  const BlinkPhase phase = BlinkAt(uint64_t(now_us / 1000));
  shown_lab_ = lab_.showing();
  shown_lab_revision_ = lab_.revision();
  presenter_.lab_layer().Set(shown_lab_ ? lab_.flight() : nullptr, shown_lab_revision_);
  if (presenter_.Present(m, phase)) {
    trace_.Presented(m.generation);
    last_present_us_ = now_us;
  }
  shown_generation_ = m.generation;
  shown_phase_ = phase;
  force_present_ = false;
  OpenSpeaker();  // once, after the first picture
}

void SdlHost::WaitUntil(Machine& m, int64_t wake_us) {
  const int64_t now = NowUs();
  if (wake_us - now >= kEventWaitUs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int((wake_us - now) / 1000))) Handle(m, e);
    Pump(m);
  } else if (wake_us > now) {
    if (x11_.active()) {
      // Asleep on the X connection: a key ends the sleep, and where nothing
      // came the events are all taken still.
      const int64_t deadline_ns =
          std::chrono::duration_cast<std::chrono::nanoseconds>(start_.time_since_epoch()).count() +
          wake_us * 1000;
      if (x11_.WaitUntil(deadline_ns)) Pump(m);
    } else {
      // Events wait for the caller's next look (PollKeys or the next slice).
      std::this_thread::sleep_until(start_ + std::chrono::microseconds(wake_us));
    }
  }
}

// ---- The host calls of the program ----

bool SdlHost::Polling(int64_t now_us) const { return now_us - last_pass_us_ < kBehindUs; }

int64_t SdlHost::ProgramNowUs() const {
  const int64_t now = NowUs();
  return Polling(now) ? std::max(now, pass_due_us_) : now;
}

void SdlHost::PollKeys(Machine& m) {
  // Where the X server has sent nothing and SDL holds no event there is
  // nothing to take; SDL's other sources (signals, devices) are looked at
  // every kPumpUs all the same.
  if (x11_.active() && NowUs() - events_seen_us_ < kPumpUs && !x11_.Ready() &&
      SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0)
    return;
  Pump(m);
}

void SdlHost::WaitForInput(Machine& m) {
  if (!window_) {
    std::this_thread::sleep_for(std::chrono::microseconds(kLongestWaitUs));  // no keys to come
    return;
  }
  trace_.Waiting(m.generation);
  PresentNow(m);  // the program waits: what it drew is finished
  const int64_t now = NowUs();
  const int64_t wake = NextChangeUs(m, now, now + kLongestWaitUs);
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, int(std::max<int64_t>(1, (wake - now + 999) / 1000)))) Handle(m, e);
  Pump(m);
  PresentNow(m);
  last_rest_us_ = NowUs();
  last_pass_us_ = -1000000;
}

// One pass of a polling loop. The program's own pacing hangs on the passes
// (the closing prompt's siren and colour cycle step once a pass), so they come
// one a millisecond of real time, counted from the loop's first pass so that
// sleeping late does not slow them down. Up to kBatchUs of passes run at once
// and then sleep together: the speaker's changes are stamped with the time of
// their pass (ProgramNowUs), so the tone still steps once a millisecond, and
// the picture is shown at the refresh either way. A pass that changed neither
// screen nor speaker rests instead until a key, a due present or a blink.
void SdlHost::Idle(Machine& m) {
  int64_t now = NowUs();
  if (now - pass_due_us_ > kBehindUs || now - last_pass_us_ > kBehindUs) pass_due_us_ = now;
  pass_due_us_ += lab_.speed().StretchUs(kPassUs / 1000);
  const bool changed = m.generation != pass_generation_ || m.speaker.hz != pass_hz_;
  pass_generation_ = m.generation;
  pass_hz_ = m.speaker.hz;
  PresentIfDue(m, true);
  if (!changed && window_) {
    now = NowUs();
    // A frame held back because the program had just paused goes out one
    // refresh after the pause.
    int64_t wake = NextChangeUs(m, now, now + kLongestWaitUs);
    if (Stale(m, now)) wake = std::max(wake, last_rest_us_ + refresh_us_);
    WaitUntil(m, std::max(wake, pass_due_us_));
    PresentIfDue(m, true);
    pass_due_us_ = std::max(pass_due_us_, NowUs());
  } else if (pass_due_us_ - NowUs() >= kBatchUs) {
    WaitUntil(m, pass_due_us_);
  }
  last_pass_us_ = NowUs();
}

void SdlHost::Delay(Machine& m, uint32_t ms) {
  if (step_to_frame_ != 0 && lab_.frames() >= step_to_frame_) EndStep(m);
  if (keys_.frozen()) HoldWhileFrozen(m);
  int64_t deadline = ProgramNowUs() + lab_.speed().StretchUs(ms);
  last_pass_us_ = -1000000;  // a polling loop ends here
  for (;;) {
    PresentIfDue(m, false);
    const int64_t now = NowUs();
    if (now >= deadline) break;
    const int64_t frozen_before = frozen_us_;
    WaitUntil(m, NextChangeUs(m, now, deadline));
    deadline += frozen_us_ - frozen_before;  // frozen time is no time for the program
  }
  Pump(m);
  last_rest_us_ = NowUs();
}

}  // namespace pc
