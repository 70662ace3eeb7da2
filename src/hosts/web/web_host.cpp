// The web host's waits: they give the thread back to the browser until a key,
// the next present or blink change, and run polling loops a display frame of
// their one-millisecond passes at a time; when to present is the pacer's.
#include "hosts/web/web_host.h"

#include <algorithm>
#include <string>

#include "pc/console.h"
#include "pc/error_line.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr int64_t kLongestWaitUs = 500000;  // readkey looks at the page at least this often
constexpr int64_t kPassUs = 1000;           // a polling pass
constexpr int64_t kBehindUs = 50000;        // a polling loop this late starts its count anew

// The canvas's bytes R, G, B, A, read as one little-endian word.
constexpr PixelLayout kCanvasLayout{0, 8, 16, 0xFF000000u};

}  // namespace

WebHost::WebHost(BrowserPage& page, WebHostOptions options)
    : page_(page), options_(options), painter_(kCanvasLayout) {}

int64_t WebHost::Clock::NowUs() const { return int64_t(page.NowMs() * 1000); }

void WebHost::KeyDown(KeyStroke key) {
  if (typed_.size() < size_t(KeyboardState::kCapacity)) typed_.push_back(key);
}

void WebHost::MoveKeys() {
  for (const KeyStroke& k : typed_) PushKey(k.ch, k.scan);  // a full buffer drops it
  typed_.clear();
}

bool WebHost::OpenDisplay() {
  open_ = true;
  pacer_.Force();
  painter_.Invalidate();
  return true;
}

ScreenState WebHost::Screen(const Machine& m) const {
  // The lab's overlay, when shown, is part of the picture.
  return ScreenState{m.generation ^ lab_.lab().picture_stamp(), painter_.blinking_chars(),
                     painter_.blinking_cursor()};
}

void WebHost::PresentIfDue(Machine& m, PassKind kind) {
  if (open_ && pacer_.Due(kind, Screen(m))) Present(m);
}

// The painter repaints what changed; the rows its rectangles cover go to the
// canvas (the cursor's blink is its two scan lines alone).
void WebHost::Present(Machine& m) {
  const int h = m.mode == VideoMode::Text ? kTextRows * kCellLines : kScreenH;
  rgba_.resize(size_t(kScreenW) * kScreenH);
  const BlinkPhase phase = pacer_.Phase();
  const PaintTarget target{rgba_.data(), kScreenW, kScreenW, h};
  int y0 = h, y1 = 0;
  const FlightLab& lab = lab_.lab();
  lab_layer_.Set(lab.showing() ? lab.flight() : nullptr, lab.revision(), lab.time_scale());
  lab_layer_.BeforePaint(painter_);
  dirty_ = painter_.Paint(m, phase, target, FrameRect{0, 0, kScreenW, h});
  lab_layer_.AfterPaint(target, FrameRect{0, 0, kScreenW, h}, kCanvasLayout, dirty_);
  lab_.Tell();
  for (const DirtyRect& r : dirty_) {
    y0 = std::min(y0, r.y);
    y1 = std::max(y1, r.y + r.h);
  }
  if (y0 < y1) {
    page_.Present(reinterpret_cast<const uint8_t*>(rgba_.data()), kScreenW, h, y0, y1);
    ++presents_;
  }
  pacer_.Painted(Screen(m).generation, phase, y0 < y1);
}

void WebHost::Describe(const Machine& m) {
  if (!describer_.Update(m)) return;
  const ScreenWords& w = describer_.words();
  page_.Describe(w.whole, w.news, w.urgent);
}

bool WebHost::Polling(int64_t now_us) const { return now_us - last_pass_us_ < kBehindUs; }

int64_t WebHost::ProgramNowUs() const {
  const int64_t now = clock_.NowUs();
  return Polling(now) ? std::max(now, pass_due_us_) : now;
}

void WebHost::PollKeys(Machine& m) {
  HoldWhilePaused(m);
  // The program asks for input: what it drew is whole. A polling loop's passes
  // look at it once a refresh, and before the page has the thread (Idle).
  const int64_t now = clock_.NowUs();
  if (!Polling(now) || now - described_us_ >= pacer_.refresh_us()) {
    Describe(m);
    described_us_ = now;
  }
  MoveKeys();
  PresentIfDue(m, PassKind::Polling);
}

void WebHost::WaitForInput(Machine& m) {
  Describe(m);
  PresentIfDue(m, PassKind::Waiting);
  const int64_t now = clock_.NowUs();
  const int64_t wake = open_ ? pacer_.NextChangeUs(PassKind::Waiting, Screen(m), now + kLongestWaitUs)
                             : now + kLongestWaitUs;
  if (typed_.empty()) page_.WaitForKey(int(std::max<int64_t>(1, (wake - now + 999) / 1000)));
  last_yield_us_ = clock_.NowUs();
  MoveKeys();
  PresentIfDue(m, PassKind::Waiting);
  pacer_.Rested();
  last_pass_us_ = -1000000000;
}

// One pass of a polling loop. Each pass stands for a millisecond (the closing
// prompt's siren and colour cycle step once a pass), counted from the loop's
// first pass. The passes run at once, ahead of the clock, up to the time the
// next present is due (a display frame), and then the page has the thread
// until then: one wake a frame, the frame's picture handed to the page at its
// first pass, the tones of the passes scheduled at the passes' own times.
// A pass that changed neither screen nor speaker rests instead until a key, a
// due present or a blink, as the window's does. A new loop, or one held up (in
// a background tab, say), starts from now instead of racing to catch up; one
// whose passes take longer than their millisecond still gives the browser a
// turn each refresh.
void WebHost::Idle(Machine& m) {
  HoldWhilePaused(m);
  const int64_t now = clock_.NowUs();
  if (now - pass_due_us_ > kBehindUs || !Polling(now)) pass_due_us_ = now;
  pass_due_us_ += lab_.lab().speed().StretchUs(kPassUs / 1000);
  const bool changed = m.generation != pass_generation_ || m.speaker.hz != pass_hz_;
  pass_generation_ = m.generation;
  pass_hz_ = m.speaker.hz;
  PresentIfDue(m, PassKind::Polling);
  const int64_t refresh = pacer_.refresh_us();
  const ScreenState s = Screen(m);
  const bool stale = open_ && pacer_.Stale(s);
  const int64_t cap = now + (stale ? refresh : refresh / 2);
  const int64_t frame = open_ ? pacer_.NextChangeUs(PassKind::Polling, s, cap) : cap;
  if (!changed && open_) {
    Rest(m);
  } else if (pass_due_us_ >= frame && frame > now) {
    Describe(m);  // the page is about to have the thread: its words are current
    described_us_ = now;
    YieldUntil(frame);
  } else if (now - last_yield_us_ >= refresh) {
    YieldUntil(now);
  }
  last_pass_us_ = clock_.NowUs();
}

void WebHost::Rest(Machine& m) {
  Describe(m);
  const int64_t now = clock_.NowUs();
  described_us_ = now;
  const int64_t wake =
      std::max(pacer_.NextChangeUs(PassKind::Polling, Screen(m), now + kLongestWaitUs), pass_due_us_);
  if (typed_.empty() && wake > now) page_.WaitForKey(int((wake - now + 999) / 1000));
  last_yield_us_ = clock_.NowUs();
  PresentIfDue(m, PassKind::Polling);
  pass_due_us_ = std::max(pass_due_us_, last_yield_us_);
}

void WebHost::YieldUntil(int64_t wake_us) {
  const int64_t now = clock_.NowUs();
  page_.Sleep(wake_us > now ? int((wake_us - now + 999) / 1000) : 0);
  last_yield_us_ = clock_.NowUs();
}

void WebHost::HoldWhilePaused(Machine& m) {
  if (!lab_.HoldNow()) return;
  const int64_t start = clock_.NowUs();
  while (lab_.paused()) {
    page_.Sleep(int(pacer_.refresh_us() / 1000));
    PresentIfDue(m, PassKind::Pausing);
  }
  last_yield_us_ = clock_.NowUs();
  pass_due_us_ += last_yield_us_ - start;  // held time is no time for a polling loop
}

void WebHost::ModeSet(Machine&, VideoMode mode) {
  if (mode == VideoMode::Text) lab_.lab().LeftScene();
}

void WebHost::Delay(Machine& m, uint32_t ms) {
  HoldWhilePaused(m);
  const int64_t deadline = clock_.NowUs() + lab_.lab().speed().StretchUs(ms);
  last_pass_us_ = -1000000000;  // a polling loop ends here
  for (;;) {
    PresentIfDue(m, PassKind::Pausing);
    const int64_t now = clock_.NowUs();
    if (now >= deadline) break;
    const int64_t wake = open_ ? pacer_.NextChangeUs(PassKind::Pausing, Screen(m), deadline) : deadline;
    YieldUntil(std::max(wake, now + 1000));
  }
  MoveKeys();
  pacer_.Rested();
}

uint32_t WebHost::TimeOfDayMs() { return page_.TimeOfDayMs(); }

void WebHost::Speaker(uint32_t hz_asked, double hz_actual) {
  page_.SpeakerIn(hz_asked ? hz_actual : 0.0, double(ProgramNowUs() - clock_.NowUs()) / 1000);
}

void WebHost::DataFileMissing(Machine&, std::string_view name) {
  // The page's files are the ones built into it: the name says it all (and
  // the shared message's absolute folder would bring std::filesystem along).
  // (No stdio: its streams, and printf's floating-point part, would come along.)
  if (missing_.First(name))
    ErrorLine("divebomb: cannot read " + std::string(name) + " in the page's data\n");
}

void WebHost::Exited(Machine& m, int code, bool) {
  page_.Speaker(0.0);
  // The last picture (the cleared text screen) is shown before the notice.
  if (open_ && pacer_.Stale(Screen(m))) Present(m);
  page_.Ended(code);
}

void WebHost::Halt(Machine&) { page_.Halt(); }

bool WebHost::AllocationFails() { return alloc_fault_.Fails(); }

}  // namespace pc
