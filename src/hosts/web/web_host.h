// The browser host: the emulated monitor on a canvas, keys from the page's
// keyboard events, the speaker as a WebAudio oscillator, and the page's clock.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "hosts/web/browser_page.h"
#include "hosts/web/web_lab.h"
#include "hosts/web/web_keys.h"
#include "pc/host.h"
#include "pc/keys.h"
#include "hosts/common/alloc_fault.h"
#include "hosts/common/data_folder.h"
#include "hosts/common/render.h"

namespace pc {

struct WebHostOptions {
  int fail_alloc = 0;  // the nth block allocation fails (tests); 0 for never
};

class WebHost : public Host {
 public:
  explicit WebHost(BrowserPage& page, WebHostOptions options = {});

  // A key stroke from the page; kept until the program next asks for input.
  // Strokes beyond what the keyboard buffer holds are lost, as on the PC.
  void KeyDown(KeyStroke key);

  bool OpenDisplay() override;
  void PollKeys(Machine& m) override;
  void WaitForInput(Machine& m) override;
  void Idle(Machine& m) override;
  void Delay(Machine& m, uint32_t ms) override;
  uint32_t TimeOfDayMs() override;
  void Speaker(uint32_t hz_asked, double hz_actual) override;
  // Reported once a file on the page's console.
  void DataFileMissing(Machine& m, std::string_view name) override;
  void Exited(Machine& m, int code, bool closed) override;
  bool AllocationFails() override;
  void ModeSet(Machine& m, VideoMode mode) override;

  // The lab behind the page's panel.
  WebLab& lab() { return lab_; }

  // Strokes from the page not yet in the keyboard buffer.
  size_t typed() const { return typed_.size(); }
  uint64_t presents() const { return presents_; }

  // The page's refresh: presents come at most this often.
  static constexpr double kRefreshMs = 1000.0 / 60;

 private:
  bool Stale(const Machine& m, double now_ms);
  // Presents a stale picture unless one was presented within this refresh.
  // While polling, not in the first refresh after a pause either: programs
  // draw between their pauses, and an unfinished frame is not to be shown.
  void PresentIfDue(Machine& m, bool polling);
  void Present(Machine& m, double now_ms);
  void MoveKeys();
  // Gives the thread to the browser for about ms milliseconds.
  void Yield(int ms);
  // Holds the program while the lab is paused, the picture kept up to date.
  void HoldWhilePaused(Machine& m);

  BrowserPage& page_;
  WebHostOptions options_;
  bool open_ = false;
  std::deque<KeyStroke> typed_;
  AllocFault alloc_fault_{options_.fail_alloc};
  MissingFiles missing_;

  double last_present_ms_ = -1e9;
  double last_rest_ms_ = -1e9;  // when the last Delay or WaitForInput ended
  double idle_due_ms_ = -1e9;   // where the polls of a loop have got to
  double last_yield_ms_ = 0;    // when the browser last had the thread
  uint64_t shown_generation_ = 0;
  BlinkPhase shown_phase_{};
  bool force_present_ = true;
  int shown_h_ = 0;
  std::vector<uint32_t> argb_;
  std::vector<uint32_t> rgba_;  // what the canvas shows, byte order R, G, B, A
  uint64_t presents_ = 0;
  WebLab lab_{page_};
  bool shown_lab_ = false;
  uint64_t shown_lab_revision_ = 0;
};

}  // namespace pc
