// The headless host: a virtual clock, scripted keys, no window and no sound
// device. It records events and screenshots; tests and tools run on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/describe_log.h"
#include "hosts/headless/event_log.h"
#include "hosts/headless/key_script.h"
#include "hosts/headless/shot.h"
#include "hosts/common/alloc_fault.h"
#include "hosts/common/data_folder.h"
#include "hosts/common/flight_lab.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace pc {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::vector<Token> tokens = {});
  explicit HeadlessHost(KeyScript script);

  // Shots are written into dir as they are taken.
  void set_out_dir(std::string dir) { out_dir_ = std::move(dir); }
  // Streams the events to dir/events.jsonl as they happen (the out folder must
  // be set); false, with the reason in *error, when that file cannot be written.
  bool StreamEvents(std::string* error = nullptr);
  // Whether a shot or the event log could not be written (each failure is
  // named on standard error as it happens).
  bool output_failed() const { return output_failed_; }
  // Whether shots and events are also kept in memory for shot(), events() and
  // EventsOf() (the default); the runner keeps nothing, so its memory stays
  // flat however long the script.
  void set_keep(bool keep) {
    keep_ = keep;
    log_.set_keep(keep);
  }
  // Only events of these kinds are recorded (EventKindBit); all by default.
  void set_event_kinds(uint32_t kinds) { log_.set_kinds(kinds); }
  void set_no_display(bool v) { no_display_ = v; }
  // The screen's words go to this log whenever the program asks for input.
  void set_describe_log(DescribeLog* log) { describe_ = log; }
  // The nth block allocation (1-based) fails; 0 for never.
  void set_fail_alloc(int n) { alloc_fault_ = AllocFault(n); }
  // Once the tokens are used up, a keypressed poll acts as close after this
  // much virtual time (polling loops such as the title animation end too).
  void set_idle_close_ms(uint64_t ms) { idle_close_ms_ = ms; }

  uint64_t now() const { return now_; }
  const std::vector<Shot>& shots() const { return shots_; }
  const Shot* shot(std::string_view name) const;
  const std::vector<Event>& events() const { return log_.events(); }
  std::vector<Event> EventsOf(std::string_view kind) const;
  // Takes a shot now, as the shot:NAME token does.
  void TakeShot(Machine& m, const std::string& name);
  // Writes what the window shows now, as the shown:NAME token does: the screen
  // as it was when the window last presented it. The window presents when the
  // program pauses (delay) and when it waits for a key; a polling loop that
  // never pauses is shown as its passes leave the screen.
  void TakeShown(Machine& m, const std::string& name);
  std::string echoed() const { return echoed_; }

  // The lab: the flights the program tells of, the overlay, speed and pause,
  // switched by the host:NAME tokens.
  FlightLab& lab() { return lab_; }
  bool paused() const { return paused_; }
  // Writes the last flight's data to path as CSV when it ends (and at the
  // program's end if it was cut short), replacing the file.
  void set_telemetry(std::string path) { telemetry_ = std::move(path); }

  bool OpenDisplay() override;
  void PollKeys(Machine& m) override;
  void WaitForInput(Machine& m) override;
  void Idle(Machine& m) override;
  void Delay(Machine& m, uint32_t ms) override;
  uint32_t TimeOfDayMs() override;
  void Speaker(uint32_t hz_asked, double hz_actual) override;
  void ModeSet(Machine& m, VideoMode mode) override;
  void PaletteWritten(int reg, int value) override;
  void ConsoleEcho(std::string_view cp866) override;
  // Logs a "missing" event, once for each file.
  void DataFileMissing(Machine& m, std::string_view name) override;
  void Exited(Machine& m, int code, bool closed) override;
  void Halt(Machine&) override {}  // never asked: ExitProgram throws in this build
  bool AllocationFails() override;

 private:
  void RunTokens(Machine& m);
  // A shot of the screen now (without its file).
  Shot ShotOf(const Machine& m, const std::string& name) const;
  void KeepShot(Shot s);
  // The window would present the screen now (kept only for shown: tokens).
  void Presented(const Machine& m);
  // The shown: token the script reached, taken at the next present.
  void TakeDueShown(Machine& m);
  [[noreturn]] void Close(Machine& m);
  void OutputFailed(const std::string& message);
  // The lab's part (headless_lab.cpp): a host:NAME token, the hold while
  // paused (running tokens until the pause or a step ends it), the telemetry.
  void HostToken(const std::string& name);
  void Hold(Machine& m);
  void WriteTelemetry();

  KeyScript script_;
  uint64_t now_ = 0;
  uint64_t wait_until_ = 0;
  bool waiting_ = false;
  uint64_t tokens_done_at_ = 0;
  bool tokens_done_ = false;
  uint64_t idle_close_ms_ = 10000;
  uint32_t tone_ = 0;
  std::string out_dir_;
  bool no_display_ = false;
  AllocFault alloc_fault_;
  bool keep_ = true;
  bool output_failed_ = false;
  std::vector<Shot> shots_;
  // The frame the window would show, kept when the script may ask for it.
  bool keep_presented_ = false;
  std::optional<Shot> presented_;
  uint64_t presented_generation_ = 0;
  bool paused_since_poll_ = false;  // a delay came after the last keypressed poll
  std::optional<std::string> shown_due_;
  EventLog log_;
  std::string echoed_;
  MissingFiles missing_;
  FlightLab lab_;
  bool paused_ = false;
  uint64_t step_to_frame_ = 0;  // while stepping: the lab frame count that ends the step
  std::string telemetry_;
  DescribeLog* describe_ = nullptr;
};

}  // namespace pc
