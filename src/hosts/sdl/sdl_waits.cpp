// The SDL host's waits: readkey sleeps until a key or the next change of what
// blinks; a polling loop runs one pass a millisecond and rests until something
// is due when it changes nothing; pauses end on time. When to present is the
// shared pacer's (present_pacer.h).
#include <algorithm>
#include <thread>

#include <time.h>

#include "hosts/sdl/sdl_host.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr int64_t kLongestWaitUs = 500000;  // a wait wakes at least this often
constexpr int64_t kPassUs = 1000;           // a polling pass
constexpr int64_t kBehindUs = 20000;        // a polling loop this late starts its count anew
constexpr int64_t kEventWaitUs = 2000;      // shorter waits sleep, then look at events
constexpr int64_t kPumpUs = 16000;          // SDL's own event sources are looked at this often

// The processor time this thread has taken, for the trace.
int64_t ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

}  // namespace

// The lab's overlay, when shown, is part of what the picture shows: each of its
// revisions counts as another screen.
ScreenState SdlHost::Screen(const Machine& m) const {
  const FramePainter& p = presenter_.painter();
  return ScreenState{m.generation ^ lab_.picture_stamp(), p.blinking_chars(), p.blinking_cursor()};
}

int64_t SdlHost::NextChangeUs(const Machine& m, PassKind kind, int64_t limit) const {
  return window_ ? pacer_.NextChangeUs(kind, Screen(m), limit) : limit;
}

void SdlHost::PresentIfDue(Machine& m, PassKind kind) {
  if (window_ && pacer_.Due(kind, Screen(m))) Present(m);
}

void SdlHost::Present(Machine& m) {
  const BlinkPhase phase = pacer_.Phase();
  const int64_t start = ThreadCpuUs();
  presenter_.lab_layer().Set(lab_.showing() ? lab_.flight() : nullptr, lab_.revision(), lab_.time_scale());
  const bool pushed = presenter_.Present(m, phase);
  if (pushed) trace_.Presented(m.generation, ThreadCpuUs() - start);
  pacer_.Painted(Screen(m).generation, phase, pushed);
  OpenSpeaker();  // once, after the first picture
}

void SdlHost::WaitUntil(Machine& m, int64_t wake_us) {
  speaker_.Rest();  // after a silent second the audio device sleeps too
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
  // The program asks for input: what it drew is whole, and can be told.
  if (options_.speech) options_.speech->Update(m);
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
  PresentIfDue(m, PassKind::Waiting);  // the program waits: what it drew is finished
  if (options_.speech) options_.speech->Update(m);
  speaker_.Rest();
  const int64_t now = NowUs();
  const int64_t wake = NextChangeUs(m, PassKind::Waiting, now + kLongestWaitUs);
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, int(std::max<int64_t>(1, (wake - now + 999) / 1000)))) Handle(m, e);
  Pump(m);
  PresentIfDue(m, PassKind::Waiting);
  pacer_.Rested();
  last_pass_us_ = -1000000;
}

// One pass of a polling loop. The program's own pacing hangs on the passes
// (the closing prompt's siren and colour cycle step once a pass), so they come
// one a millisecond of real time, counted from the loop's first pass so that
// sleeping late does not slow them down. Up to a refresh of passes run at once
// and then sleep together until the next present is due, so that a loop that
// changes the screen every pass wakes once a refresh: the speaker's changes are
// stamped with the time of their pass (ProgramNowUs), so the tone still steps
// once a millisecond, and the picture is shown at the refresh either way. A pass that changed neither
// screen nor speaker rests instead until a key, a due present or a blink.
void SdlHost::Idle(Machine& m) {
  int64_t now = NowUs();
  if (now - pass_due_us_ > kBehindUs || now - last_pass_us_ > kBehindUs) pass_due_us_ = now;
  pass_due_us_ += lab_.speed().StretchUs(kPassUs / 1000);
  const bool changed = m.generation != pass_generation_ || m.speaker.hz != pass_hz_;
  pass_generation_ = m.generation;
  pass_hz_ = m.speaker.hz;
  PresentIfDue(m, PassKind::Polling);
  if (!changed && window_) {
    now = NowUs();
    // A frame held back because the program had just paused goes out one
    // refresh after the pause.
    const int64_t wake = NextChangeUs(m, PassKind::Polling, now + kLongestWaitUs);
    WaitUntil(m, std::max(wake, pass_due_us_));
    PresentIfDue(m, PassKind::Polling);
    pass_due_us_ = std::max(pass_due_us_, NowUs());
  } else if (pass_due_us_ - NowUs() >= pacer_.refresh_us()) {
    // A refresh's worth of passes has run: they sleep together, until the
    // next present is due where one is held back.
    WaitUntil(m, NextChangeUs(m, PassKind::Polling, pass_due_us_));
  }
  last_pass_us_ = NowUs();
}

void SdlHost::Delay(Machine& m, uint32_t ms) {
  if (step_to_frame_ != 0 && lab_.frames() >= step_to_frame_) EndStep(m);
  if (keys_.frozen()) HoldWhileFrozen(m);
  int64_t deadline = ProgramNowUs() + lab_.speed().StretchUs(ms);
  last_pass_us_ = -1000000;  // a polling loop ends here
  for (;;) {
    PresentIfDue(m, PassKind::Pausing);
    const int64_t now = NowUs();
    if (now >= deadline) break;
    const int64_t frozen_before = frozen_us_;
    WaitUntil(m, NextChangeUs(m, PassKind::Pausing, deadline));
    deadline += frozen_us_ - frozen_before;  // frozen time is no time for the program
  }
  Pump(m);
  pacer_.Rested();
}

}  // namespace pc
