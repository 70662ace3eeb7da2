// The headless runner's lab: host:NAME tokens switch the overlay and the speed
// and pause the program; while paused the script runs on, and a step lets the
// program fly exactly one frame more.
#include <cstdio>

#include "hosts/common/file_writer.h"
#include "hosts/headless/headless_host.h"

namespace pc {

void HeadlessHost::HostToken(const std::string& name) {
  if (name == "lab") {
    lab_.ToggleOverlay();
  } else if (name == "slower") {
    lab_.speed().Slower();
  } else if (name == "faster") {
    lab_.speed().Faster();
  } else if (name == "pause") {
    paused_ = !paused_;
  } else if (name == "step" && paused_ && lab_.flying()) {
    // The program goes on until it has told of its next frame and reaches its
    // next pause or poll, with that frame on the screen.
    step_to_frame_ = lab_.frames() + 1;
    paused_ = false;
  }
}

// Called at every host call of the program. The virtual clock moves on only
// by the script's waits while the program is held.
void HeadlessHost::Hold(Machine& m) {
  if (step_to_frame_ != 0 && (lab_.frames() >= step_to_frame_ || !lab_.flying())) {
    step_to_frame_ = 0;
    paused_ = true;
  }
  while (paused_) {
    const Token* token = script_.Peek();
    if (!token) Close(m);  // nothing is left to end the pause
    const Token t = *token;
    if (t.kind == Token::Kind::Key) {
      paused_ = false;  // a key ends the pause first, then arrives as typed
      return;
    }
    script_.Pop();
    switch (t.kind) {
      case Token::Kind::Shot: TakeShot(m, t.name); break;
      case Token::Kind::Shown: TakeShown(m, t.name); break;
      case Token::Kind::Wait: now_ += t.ms; break;
      case Token::Kind::Close: Close(m);
      case Token::Kind::Host: HostToken(t.name); break;
      case Token::Kind::Key: break;
    }
  }
}

void HeadlessHost::WriteTelemetry() {
  const LabFlight* f = lab_.flight();
  if (telemetry_.empty() || !f) return;
  const std::string csv = TelemetryCsv(*f);
  const WriteError e = WriteWholeFile(telemetry_, csv.data(), csv.size());
  if (e) OutputFailed(e.message);
}

}  // namespace pc
