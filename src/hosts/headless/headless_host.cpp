// The headless host: keys from a script, a virtual clock that only delays and
// polls advance, events and screenshots recorded for tests and tools.
#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "hosts/common/lab_overlay.h"
#include "pc/console.h"
#include "pc/cp866.h"

namespace pc {

HeadlessHost::HeadlessHost(std::vector<Token> tokens) : HeadlessHost(KeyScript(std::move(tokens))) {}

HeadlessHost::HeadlessHost(KeyScript script) : script_(std::move(script)) {
  keep_presented_ = script_.may_show();
  lab_.set_on_ended([this](const LabFlight&) { WriteTelemetry(); });
}

const Shot* HeadlessHost::shot(std::string_view name) const {
  for (auto it = shots_.rbegin(); it != shots_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::vector<Event> HeadlessHost::EventsOf(std::string_view kind) const {
  std::vector<Event> out;
  for (const auto& e : log_.events())
    if (e.event == kind) out.push_back(e);
  return out;
}

bool HeadlessHost::StreamEvents(std::string* error) {
  if (out_dir_.empty()) return false;
  if (log_.Open(out_dir_ + "/events.jsonl")) return true;
  if (error) *error = log_.error().message;
  return false;
}

void HeadlessHost::OutputFailed(const std::string& message) {
  output_failed_ = true;
  std::fprintf(stderr, "divebomb-headless: %s\n", message.c_str());
}

Shot HeadlessHost::ShotOf(const Machine& m, const std::string& name) const {
  Shot s = TakeShotOf(m, name, now_);
  s.lab_frames = lab_.frames();
  // The picture is what the window shows, the lab's layer on it; the screen's
  // own colour numbers stay as they are.
  if (lab_.showing() && s.mode == VideoMode::Graphics && s.width == 640 && s.height == 480)
    s.lab_texts =
        DrawLabOverlay(*lab_.flight(), PaintTarget{s.rgb.data(), 640, 640, 480}, FrameRect{0, 0, 640, 480}, {},
                       nullptr, {.time_scale = lab_.time_scale()})
            .texts;
  return s;
}

void HeadlessHost::KeepShot(Shot s) {
  WriteError error;
  if (!out_dir_.empty() && !WriteShot(s, out_dir_, &error)) OutputFailed(error.message);
  if (keep_) shots_.push_back(std::move(s));
}

void HeadlessHost::TakeShot(Machine& m, const std::string& name) {
  if (!keep_ && out_dir_.empty()) return;  // nobody would see it
  KeepShot(ShotOf(m, name));
}

void HeadlessHost::Presented(const Machine& m) {
  if (!keep_presented_ || (presented_ && presented_generation_ == m.generation)) return;
  presented_ = ShotOf(m, "");
  presented_generation_ = m.generation;
}

void HeadlessHost::TakeShown(Machine& m, const std::string& name) {
  if (!keep_ && out_dir_.empty()) return;
  keep_presented_ = true;
  if (!presented_) Presented(m);  // nothing presented yet: the screen as the window shows it first
  Shot s = *presented_;
  s.name = name;
  KeepShot(std::move(s));
}

void HeadlessHost::RunTokens(Machine& m) {
  // The script goes on only once the program has taken the key it was given,
  // so a shot after a key shows the screen that the key led to.
  if (m.keyboard.count > 0 || m.keyboard.scan_pending) return;
  if (step_to_frame_ != 0) return;  // a step runs to its frame first
  while (const Token* token = script_.Peek()) {
    const Token t = *token;
    switch (t.kind) {
      case Token::Kind::Shot:
        script_.Pop();
        TakeShot(m, t.name);
        continue;
      case Token::Kind::Shown:
        // Taken where the window would next present: the program is about to
        // wait (readkey) or has polled in vain (keypressed); the script goes
        // on at the next request.
        script_.Pop();
        shown_due_ = t.name;
        return;
      case Token::Kind::Wait:
        if (!waiting_) {
          waiting_ = true;
          wait_until_ = now_ + t.ms;
        }
        if (now_ < wait_until_) return;
        waiting_ = false;
        script_.Pop();
        continue;
      case Token::Kind::Host:
        script_.Pop();
        HostToken(t.name);
        if (paused_) return;  // the tokens after the pause run while it holds
        continue;
      case Token::Kind::Close:
        script_.Pop();
        Close(m);
      case Token::Kind::Key:
        // One key for each time the program asks, and only into an empty buffer,
        // so that scripted keys arrive as a typing user's would.
        PushKey(t.ch, t.scan);
        script_.Pop();
        return;
    }
  }
  if (!tokens_done_) {
    tokens_done_ = true;
    tokens_done_at_ = now_;
  }
}

void HeadlessHost::PollKeys(Machine& m) {
  // The program has drawn what it asks the user about: the words are whole.
  if (describe_) describe_->Update(m, now_);
  Hold(m);
  RunTokens(m);
  Hold(m);
}

void HeadlessHost::TakeDueShown(Machine& m) {
  if (!shown_due_) return;
  TakeShown(m, *shown_due_);
  shown_due_.reset();
}

void HeadlessHost::WaitForInput(Machine& m) {
  Presented(m);  // the program waits: what it drew is finished
  if (shown_due_) return TakeDueShown(m);
  Hold(m);
  if (waiting_ && now_ < wait_until_) {
    now_ = wait_until_;  // the program sleeps in readkey until the pause is over
    return;
  }
  if (script_.done()) Close(m);
}

void HeadlessHost::Idle(Machine& m) {
  // A loop that pauses is shown as it stood at its pauses; one that never
  // does, as its passes leave the screen.
  if (!std::exchange(paused_since_poll_, false)) Presented(m);
  TakeDueShown(m);
  Hold(m);
  now_ += lab_.speed().StretchMs(1);
  if (tokens_done_ && now_ - tokens_done_at_ >= idle_close_ms_) Close(m);
}

void HeadlessHost::Delay(Machine& m, uint32_t ms) {
  Presented(m);  // a pause shows what was drawn before it
  paused_since_poll_ = true;
  Hold(m);
  now_ += lab_.speed().StretchMs(ms);
}

uint32_t HeadlessHost::TimeOfDayMs() { return uint32_t(now_ % 86400000); }

void HeadlessHost::Speaker(uint32_t hz, double) {
  Event e;
  e.t = now_;
  if (hz == 0) {
    e.event = "nosound";
  } else {
    e.event = "sound";
    e.hz = hz;
  }
  tone_ = hz;
  log_.Record(e);
}

void HeadlessHost::ModeSet(Machine&, VideoMode mode) {
  Event e;
  e.t = now_;
  e.event = "mode";
  e.mode = mode == VideoMode::Text ? "text" : "graphics";
  if (mode == VideoMode::Text) lab_.LeftScene();
  log_.Record(e);
}

void HeadlessHost::PaletteWritten(int reg, int value) {
  Event e;
  e.t = now_;
  e.event = "palette";
  e.reg = reg;
  e.value = value;
  log_.Record(e);
}

void HeadlessHost::ConsoleEcho(std::string_view s) { echoed_ += s; }

void HeadlessHost::DataFileMissing(Machine&, std::string_view name) {
  if (!missing_.First(name)) return;
  Event e;
  e.t = now_;
  e.event = "missing";
  e.file = std::string(name);
  log_.Record(e);
}

void HeadlessHost::Exited(Machine&, int code, bool closed) {
  if (lab_.flying()) WriteTelemetry();  // a flight cut short by the window's close
  Event e;
  e.t = now_;
  e.event = "exit";
  e.code = code;
  e.closed = closed;
  log_.Record(e);
  if (!log_.Close()) OutputFailed(log_.error().message);
}

bool HeadlessHost::OpenDisplay() { return !no_display_; }

bool HeadlessHost::AllocationFails() { return alloc_fault_.Fails(); }

void HeadlessHost::Close(Machine&) { throw ProgramExit{0, true}; }

}  // namespace pc
