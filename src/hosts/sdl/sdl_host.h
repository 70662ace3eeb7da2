// The real window: the emulated monitor in an SDL2 window, the keyboard from
// its events, the speaker through SDL audio, and real time for pauses.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/host.h"
#include "hosts/common/data_folder.h"
#include "hosts/common/flight_lab.h"
#include "hosts/common/present_pacer.h"
#include "hosts/sdl/host_keys.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_presenter.h"
#include "hosts/sdl/speech.h"
#include "hosts/sdl/x11_events.h"
#include "hosts/sdl/x11_fullscreen.h"
#include "hosts/sdl/sdl_trace.h"

namespace pc {

struct SdlHostOptions {
  bool fullscreen = false;
  int scale = 0;  // 0: 2x where the desktop has room, else 1x
  ScreenSpeech* speech = nullptr;  // hears the screen whenever the program asks for input
};

class SdlHost : public Host {
 public:
  explicit SdlHost(SdlHostOptions options = {});
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  // Opens the window (the first time only); false when there is no display.
  bool OpenDisplay() override;
  void PollKeys(Machine& m) override;
  void WaitForInput(Machine& m) override;
  void Idle(Machine& m) override;
  void Delay(Machine& m, uint32_t ms) override;
  uint32_t TimeOfDayMs() override;
  void Speaker(uint32_t hz_asked, double hz_actual) override;
  void ConsoleEcho(std::string_view cp866) override;
  // One line on standard error for each data file that cannot be read.
  void DataFileMissing(Machine& m, std::string_view name) override;
  void Exited(Machine& m, int code, bool closed) override;
  void Halt(Machine&) override {}  // never asked: ExitProgram throws in this build

  const SdlSpeaker& speaker() const { return speaker_; }
  const HostKeys& host_keys() const { return keys_; }
  // The flight lab: what the program tells of its flights, the overlay, speed.
  FlightLab& lab() { return lab_; }

 private:
  int64_t NowUs() const;
  void Pump(Machine& m);
  void Handle(Machine& m, const SDL_Event& e);
  void KeyDown(Machine& m, const SDL_KeyboardEvent& k);
  // The window's own keys (host_keys.h), and their effects on the program.
  void HostKey(Machine& m, HostAction action);
  void HoldWhileFrozen(Machine& m);
  // The lab's keys (sdl_host_lab.cpp): the overlay, the speed, the data file,
  // and a step of one frame while frozen.
  void LabKey(Machine& m, HostAction action);
  void StepOneFrame(Machine& m);
  // A step's frame has been told: freeze again.
  void EndStep(Machine& m);
  std::string LabTitle() const;
  bool language_named_ = false;  // the title names the language (after Ctrl+F3)
  void ModeSet(Machine& m, VideoMode mode) override;
  void UpdateTitle();
  void ToggleFullscreen();
  void UpdateRefresh();
  void OpenSpeaker();
  void CloseWindow();

  // The machine's screen and what of the window's picture blinks.
  ScreenState Screen(const Machine& m) const;
  // Presents a stale picture when the pacer says a pass of this kind may.
  void PresentIfDue(Machine& m, PassKind kind);
  void Present(Machine& m);
  // When the window next has to change by itself (PresentPacer::NextChangeUs).
  int64_t NextChangeUs(const Machine& m, PassKind kind, int64_t limit) const;
  // The time the program is at: a polling loop may run a few passes ahead of
  // the clock, and what it does is timed by its passes.
  int64_t ProgramNowUs() const;
  bool Polling(int64_t now_us) const;
  // Waits until wake_us or an event, handling the events that came.
  void WaitUntil(Machine& m, int64_t wake_us);

  SdlHostOptions options_;
  std::chrono::steady_clock::time_point start_;
  bool video_ = false;
  bool display_failed_ = false;
  SDL_Window* window_ = nullptr;
  SdlPresenter presenter_;
  X11Events x11_;
  bool x11_was_open_ = false;  // the window was an X window
  X11Fullscreen bare_fullscreen_;  // full screen with no window manager
  int64_t events_seen_us_ = -1000000;  // when SDL last pumped its events

  // The pacer reads the host's clock.
  struct Clock : PaceClock {
    explicit Clock(const SdlHost& h) : host(h) {}
    int64_t NowUs() const override { return host.NowUs(); }
    const SdlHost& host;
  };
  Clock clock_{*this};
  PresentPacer pacer_{clock_};
  // The polling loop: when its next pass is due (one a millisecond), and what
  // the screen and speaker were at its last pass.
  int64_t pass_due_us_ = 0;
  int64_t last_pass_us_ = -1000000;
  uint64_t pass_generation_ = 0;
  uint32_t pass_hz_ = 0;

  SdlSpeaker speaker_;
  PresentTrace trace_;
  bool speaker_tried_ = false;
  double tone_hz_ = 0.0;  // what the program has the speaker sound

  HostKeys keys_;
  std::string title_;
  int64_t frozen_us_ = 0;  // all the time the program has been frozen
  bool host_key_text_ = false;  // the last key press was the window's
  MissingFiles missing_;
  FlightLab lab_;
  uint64_t step_to_frame_ = 0;  // while stepping: the lab's frame count that ends it
};

}  // namespace pc
