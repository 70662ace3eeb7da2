// The web host's pacing: presents at most once a refresh and only of what
// changed, waits that give the thread back to the browser until a key or the
// next blink change, and polling loops held to about one poll a millisecond.
#include "hosts/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hosts/common/blink.h"
#include "hosts/common/lab_overlay.h"
#include "pc/console.h"
#include "pc/machine.h"

namespace pc {
namespace {

constexpr int kLongestWaitMs = 500;  // readkey looks at the page at least this often
constexpr double kIdleSliceMs = 4;   // browsers' timers do not run shorter
constexpr double kIdleLagMs = 50;    // polls further behind than this are let go

struct Blinking {
  bool cursor = false, chars = false;
};

Blinking BlinksOf(const Machine& m) {
  return Blinking{CursorOf(m.text).visible, AnyBlinkingCell(m.text)};
}

// 0xFFRRGGBB as the canvas's bytes R, G, B, A read as one little-endian word.
uint32_t CanvasWord(uint32_t argb) {
  return (argb & 0xFF00FF00u) | (argb >> 16 & 0xFFu) | (argb & 0xFFu) << 16;
}

}  // namespace

WebHost::WebHost(BrowserPage& page, WebHostOptions options) : page_(page), options_(options) {}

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
  force_present_ = true;
  return true;
}

bool WebHost::Stale(const Machine& m, double now_ms) {
  if (!open_) return false;
  if (force_present_ || m.generation != shown_generation_) return true;
  const FlightLab& lab = lab_.lab();
  if (lab.showing() != shown_lab_ || (shown_lab_ && lab.revision() != shown_lab_revision_)) return true;
  if (m.mode != VideoMode::Text) return false;
  const Blinking b = BlinksOf(m);
  const BlinkPhase p = BlinkAt(uint64_t(now_ms));
  return (b.chars && p.chars_on != shown_phase_.chars_on) ||
         (b.cursor && p.cursor_on != shown_phase_.cursor_on);
}

void WebHost::PresentIfDue(Machine& m, bool polling) {
  const double now = page_.NowMs();
  if (!Stale(m, now)) return;
  if (now - last_present_ms_ < kRefreshMs) return;
  if (polling && now - last_rest_ms_ < kRefreshMs) return;
  Present(m, now);
}

void WebHost::Present(Machine& m, double now_ms) {
  const bool text = m.mode == VideoMode::Text;
  const int h = text ? kTextPixelH : kScreenH;
  const size_t n = size_t(kScreenW) * h;
  argb_.resize(n);
  const BlinkPhase phase = BlinkAt(uint64_t(now_ms));
  if (text)
    RenderText(m, phase, argb_.data());
  else
    RenderGraphics(m, argb_.data());
  shown_lab_ = lab_.lab().showing();
  shown_lab_revision_ = lab_.lab().revision();
  if (!text && shown_lab_)
    DrawLabOverlay(*lab_.lab().flight(), PaintTarget{argb_.data(), kScreenW, kScreenW, h},
                   FrameRect{0, 0, kScreenW, h});
  lab_.Tell();

  // Only the rows that differ from what the canvas shows go to it.
  const bool whole = force_present_ || h != shown_h_;
  rgba_.resize(n);
  int y0 = whole ? 0 : h, y1 = whole ? h : 0;
  const uint32_t* src = argb_.data();
  uint32_t* dst = rgba_.data();
  for (int y = 0; y < h; ++y, src += kScreenW, dst += kScreenW) {
    uint32_t differs = 0;
    for (int x = 0; x < kScreenW; ++x) {
      const uint32_t v = CanvasWord(src[x]);
      differs |= v ^ dst[x];
      dst[x] = v;
    }
    if (differs) {
      y0 = std::min(y0, y);
      y1 = y + 1;
    }
  }
  if (y0 < y1) {
    page_.Present(reinterpret_cast<const uint8_t*>(rgba_.data()), kScreenW, h, y0, y1);
    ++presents_;
  }
  shown_generation_ = m.generation;
  shown_phase_ = phase;
  shown_h_ = h;
  force_present_ = false;
  last_present_ms_ = now_ms;
}

void WebHost::PollKeys(Machine& m) {
  HoldWhilePaused(m);
  MoveKeys();
  PresentIfDue(m, true);
}

void WebHost::WaitForInput(Machine& m) {
  PresentIfDue(m, false);
  const double now = page_.NowMs();
  double wake = now + kLongestWaitMs;
  if (Stale(m, now)) {
    wake = std::min(wake, last_present_ms_ + kRefreshMs);
  } else if (m.mode == VideoMode::Text) {
    const Blinking b = BlinksOf(m);
    if (b.chars || b.cursor) wake = std::min(wake, double(NextBlinkChangeMs(uint64_t(now), kCursorBlinkFrames)));
  }
  if (typed_.empty()) page_.WaitForKey(int(std::max(1.0, std::ceil(wake - now))));
  last_yield_ms_ = page_.NowMs();
  MoveKeys();
  PresentIfDue(m, false);
  last_rest_ms_ = page_.NowMs();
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
  PresentIfDue(m, true);
}

void WebHost::Yield(int ms) {
  page_.Sleep(ms);
  last_yield_ms_ = page_.NowMs();
}

void WebHost::HoldWhilePaused(Machine& m) {
  const double held = lab_.Hold(int(kRefreshMs), [&] { PresentIfDue(m, false); });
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
  const double deadline = page_.NowMs() + double(lab_.lab().speed().StretchUs(ms)) / 1000;
  for (;;) {
    PresentIfDue(m, false);
    const double now = page_.NowMs();
    if (now >= deadline) break;
    double slice = deadline - now;
    if (Stale(m, now)) slice = std::min(slice, std::max(1.0, last_present_ms_ + kRefreshMs - now));
    Yield(int(std::ceil(slice)));
  }
  MoveKeys();
  last_rest_ms_ = page_.NowMs();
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
  if (open_ && Stale(m, page_.NowMs())) Present(m, page_.NowMs());
  page_.Ended(code);
}

bool WebHost::AllocationFails() { return alloc_fault_.Fails(); }

}  // namespace pc
