// The browser host: the emulated monitor on a canvas, keys from the page's
// keyboard events, the speaker as a WebAudio oscillator, and the page's clock.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "hosts/web/browser_page.h"
#include "hosts/common/lab_layer.h"
#include "hosts/web/web_lab.h"
#include "hosts/web/web_keys.h"
#include "pc/host.h"
#include "pc/keys.h"
#include "hosts/common/alloc_fault.h"
#include "hosts/common/data_folder.h"
#include "hosts/common/frame_painter.h"
#include "hosts/common/present_pacer.h"
#include "hosts/common/screen_words.h"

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
  void Halt(Machine& m) override;
  bool AllocationFails() override;
  void ModeSet(Machine& m, VideoMode mode) override;

  // The screen in words as last read (for the page's "where am I" key).
  const ScreenWords& words() const { return describer_.words(); }

  // The lab behind the page's panel.
  WebLab& lab() { return lab_; }

  // Strokes from the page not yet in the keyboard buffer.
  size_t typed() const { return typed_.size(); }
  uint64_t presents() const { return presents_; }

  // The page's refresh: presents come at most this often, and the browser
  // has the thread at least this often.
  static constexpr double kRefreshMs = 1000.0 / 60;

 private:
  ScreenState Screen(const Machine& m) const;
  // Presents a stale picture when the pacer says a pass of this kind may.
  void PresentIfDue(Machine& m, PassKind kind);
  void Present(Machine& m);
  void MoveKeys();
  // The screen's words to the page when they changed.
  void Describe(const Machine& m);
  // A polling pass that changed nothing: the page has the thread until a key
  // or the next change that is due.
  void Rest(Machine& m);
  // Gives the thread to the browser until about wake_us (a turn at once when
  // that has passed).
  void YieldUntil(int64_t wake_us);
  // Whether a polling loop is running: its last pass was just now.
  bool Polling(int64_t now_us) const;
  // The time of the program: a polling loop's passes run ahead of the clock.
  int64_t ProgramNowUs() const;
  // Holds the program while the lab is paused, the picture kept up to date.
  void HoldWhilePaused(Machine& m);

  BrowserPage& page_;
  WebHostOptions options_;
  bool open_ = false;
  std::vector<KeyStroke> typed_;  // taken all at once (MoveKeys): no deque needed
  AllocFault alloc_fault_{options_.fail_alloc};
  MissingFiles missing_;
  ScreenDescriber describer_;

  // The pacer reads the page's clock.
  struct Clock : PaceClock {
    explicit Clock(BrowserPage& p) : page(p) {}
    int64_t NowUs() const override;
    BrowserPage& page;
  };
  Clock clock_{page_};
  PresentPacer pacer_{clock_};
  int64_t pass_due_us_ = 0;              // where the passes of a loop have got to
  int64_t last_pass_us_ = -1000000000;   // when the last pass ended
  int64_t last_yield_us_ = 0;            // when the browser last had the thread
  int64_t described_us_ = -1000000000;   // when the screen's words were last looked at
  uint64_t pass_generation_ = 0;         // the screen and the speaker at the last pass
  uint32_t pass_hz_ = 0;
  FramePainter painter_;
  std::vector<uint32_t> rgba_;  // what the canvas shows, byte order R, G, B, A
  uint64_t presents_ = 0;
  WebLab lab_{page_};
  LabLayer lab_layer_;
  std::vector<DirtyRect> dirty_;
};

}  // namespace pc
