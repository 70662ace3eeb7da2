// The web host's waits: they give the thread back to the browser until a key
// or the next blink change, and hold polling loops to about one poll a
// millisecond; when to present is the shared pacer's (present_pacer.h).
#include "hosts/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pc/console.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr int64_t kLongestWaitUs = 500000;  // readkey looks at the page at least this often
constexpr double kIdleSliceMs = 4;   // browsers' timers do not run shorter
constexpr double kIdleLagMs = 50;    // polls further behind than this are let go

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
  while (!typed_.empty()) {
    PushKey(typed_.front().ch, typed_.front().scan);  // a full buffer drops it
    typed_.pop_front();
  }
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
  lab_layer_.Set(lab.showing() ? lab.flight() : nullptr, lab.revision());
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

void WebHost::PollKeys(Machine& m) {
  HoldWhilePaused(m);
  Describe(m);  // the program asks for input: what it drew is whole
  MoveKeys();
  PresentIfDue(m, PassKind::Polling);
}

void WebHost::WaitForInput(Machine& m) {
  PresentIfDue(m, PassKind::Waiting);
  const int64_t now = clock_.NowUs();
  const int64_t wake = open_ ? pacer_.NextChangeUs(PassKind::Waiting, Screen(m), now + kLongestWaitUs)
                             : now + kLongestWaitUs;
  if (typed_.empty()) page_.WaitForKey(int(std::max<int64_t>(1, (wake - now + 999) / 1000)));
  last_yield_ms_ = page_.NowMs();
  MoveKeys();
  PresentIfDue(m, PassKind::Waiting);
  pacer_.Rested();
}

void WebHost::Idle(Machine& m) {
  // Each poll that finds no key stands for a millisecond. The polls run ahead
  // of the clock until a timer's worth has gathered, and then the browser has
  // the thread until the clock catches up: the loop keeps its pace and the
  // page its keys. A new loop, or one held up (in a background tab, say),
  // starts from now instead of racing to catch up; one whose polls take longer
  // than their millisecond still gives the browser a turn each refresh.
  HoldWhilePaused(m);
  const double now = page_.NowMs();
  if (idle_due_ms_ < now - kIdleLagMs) idle_due_ms_ = now;
  idle_due_ms_ += double(lab_.lab().speed().StretchUs(1)) / 1000;
  if (idle_due_ms_ - now >= kIdleSliceMs)
    Yield(int(idle_due_ms_ - now));
  else if (now - last_yield_ms_ >= kRefreshMs)
    Yield(0);
  PresentIfDue(m, PassKind::Polling);
}

void WebHost::Yield(int ms) {
  page_.Sleep(ms);
  last_yield_ms_ = page_.NowMs();
}

void WebHost::HoldWhilePaused(Machine& m) {
  const double held = lab_.Hold(int(kRefreshMs), [&] { PresentIfDue(m, PassKind::Pausing); });
  if (held > 0) {
    last_yield_ms_ = page_.NowMs();
    idle_due_ms_ += held;
  }
}

void WebHost::ModeSet(Machine&, VideoMode mode) {
  if (mode == VideoMode::Text) lab_.lab().LeftScene();
}

void WebHost::Delay(Machine& m, uint32_t ms) {
  HoldWhilePaused(m);
  const int64_t deadline = clock_.NowUs() + lab_.lab().speed().StretchUs(ms);
  for (;;) {
    PresentIfDue(m, PassKind::Pausing);
    const int64_t now = clock_.NowUs();
    if (now >= deadline) break;
    const int64_t wake = open_ ? pacer_.NextChangeUs(PassKind::Pausing, Screen(m), deadline) : deadline;
    Yield(int(std::max<int64_t>(1, (wake - now + 999) / 1000)));
  }
  MoveKeys();
  pacer_.Rested();
}

uint32_t WebHost::TimeOfDayMs() { return page_.TimeOfDayMs(); }

void WebHost::Speaker(uint32_t hz_asked, double hz_actual) {
  page_.Speaker(hz_asked ? hz_actual : 0.0);
}

void WebHost::DataFileMissing(Machine&, std::string_view name) {
  // The page's files are the ones built into it: the name says it all (and
  // the shared message's absolute folder would bring std::filesystem along).
  if (missing_.First(name))
    std::fprintf(stderr, "divebomb: cannot read %.*s in the page's data\n", int(name.size()),
                 name.data());
}

void WebHost::Exited(Machine& m, int code, bool) {
  page_.Speaker(0.0);
  // The last picture (the cleared text screen) is shown before the notice.
  if (open_ && pacer_.Stale(Screen(m))) Present(m);
  page_.Ended(code);
}

bool WebHost::AllocationFails() { return alloc_fault_.Fails(); }

}  // namespace pc
