// The headless host: a virtual clock, scripted keys, no window and no sound
// device. It records events and screenshots; tests and tools run on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"

namespace pc {

struct Token {
  enum class Kind { Key, Wait, Shot, Close } kind = Kind::Key;
  uint8_t ch = 0, scan = 0;  // Key
  uint32_t ms = 0;           // Wait
  std::string name;          // Shot
};

// Parses the --keys script; nullopt with a message in *error when malformed.
std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error);

struct Shot {
  std::string name;
  uint64_t t = 0;
  VideoMode mode = VideoMode::Text;
  std::vector<uint8_t> cells;    // text: 4000 bytes, character then attribute
  std::vector<uint8_t> indices;  // graphics: 307200 colour numbers
  std::array<uint8_t, 16> palette{};
  std::vector<uint32_t> rgb;     // what the window shows (640x400 or 640x480)
  std::string text;              // text: 25 rows as UTF-8, each ending in \n
  int width = 0, height = 0;
  int cursor_x = 1, cursor_y = 1;  // text: the hardware cursor, 1-based screen position
  bool cursor_visible = true;

  uint8_t Char(int col, int row) const { return cells[((row - 1) * 80 + col - 1) * 2]; }  // 1-based
  uint8_t Attr(int col, int row) const { return cells[((row - 1) * 80 + col - 1) * 2 + 1]; }
  int Index(int x, int y) const { return indices[y * 640 + x]; }
  std::string Row(int row) const;  // UTF-8, 80 characters
};

struct Event {
  uint64_t t = 0;
  std::string event;  // mode, sound, nosound, palette, exit
  std::string mode;   // mode: "text" or "graphics"
  uint32_t hz = 0;
  int reg = 0, value = 0;
  int code = 0;
  bool closed = false;
  std::string Json() const;
};

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::vector<Token> tokens = {});

  void set_out_dir(std::string dir) { out_dir_ = std::move(dir); }
  void set_no_display(bool v) { no_display_ = v; }
  // The nth block allocation (1-based) fails; 0 for never.
  void set_fail_alloc(int n) { fail_alloc_ = n; }
  // Once the tokens are used up, a keypressed poll acts as close after this
  // much virtual time (polling loops such as the title animation end too).
  void set_idle_close_ms(uint64_t ms) { idle_close_ms_ = ms; }

  uint64_t now() const { return now_; }
  const std::vector<Shot>& shots() const { return shots_; }
  const Shot* shot(std::string_view name) const;
  const std::vector<Event>& events() const { return events_; }
  std::vector<Event> EventsOf(std::string_view kind) const;
  // Writes events.jsonl into the out folder (if any).
  bool WriteEvents() const;
  // Takes a shot now, as the shot:NAME token does.
  void TakeShot(Machine& m, const std::string& name);
  std::string echoed() const { return echoed_; }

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
  void Exited(Machine& m, int code, bool closed) override;
  bool AllocationFails() override;

 private:
  void RunTokens(Machine& m);
  [[noreturn]] void Close(Machine& m);

  std::vector<Token> tokens_;
  size_t next_ = 0;
  uint64_t now_ = 0;
  uint64_t wait_until_ = 0;
  bool waiting_ = false;
  uint64_t tokens_done_at_ = 0;
  bool tokens_done_ = false;
  uint64_t idle_close_ms_ = 10000;
  uint32_t tone_ = 0;
  std::string out_dir_;
  bool no_display_ = false;
  int fail_alloc_ = 0;
  int allocs_ = 0;
  std::vector<Shot> shots_;
  std::vector<Event> events_;
  std::string echoed_;
};

// divebomb-headless [--out DIR] [--data DIR] [--keys "TOKENS"] [--no-display]
//                   [--fail-alloc N] [-- PROGRAM-ARGS...]
int HeadlessMain(int argc, char** argv);

}  // namespace pc
