// The headless runner's events: mode sets, tones, palette writes, unreadable
// data files and the exit, with the virtual time; kept, or streamed as JSON lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/file_writer.h"

#include "pc/json_text.h"

namespace pc {

struct Event {
  uint64_t t = 0;
  std::string_view event;  // mode, sound, nosound, palette, missing, exit
  std::string_view mode;   // mode: "text" or "graphics"
  uint32_t hz = 0;
  int reg = 0, value = 0;
  int code = 0;
  bool closed = false;
  std::string file;        // missing: the data file's name
  // The event as one line of JSON, without the line end.
  std::string Json() const;
  void AppendJson(std::string& out) const;
};

// The kinds as bits: mode 1, sound 2, nosound 4, palette 8, missing 16, exit 32.
constexpr uint32_t kAllEventKinds = 63;
uint32_t EventKindBit(std::string_view kind);
// A comma list of kinds ("mode,sound,exit") as bits; false with a message for
// an unknown or empty kind.
bool ParseEventKinds(std::string_view list, uint32_t* kinds, std::string* error);

// Where events go: into memory (for tests that read them back) and/or a file
// written as they happen, so a long run needs no more memory than a short one.
class EventLog {
 public:
  EventLog() = default;
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void set_kinds(uint32_t kinds) { kinds_ = kinds; }
  void set_keep(bool keep) { keep_ = keep; }
  // Streams every further event to the file, under a temporary name until
  // Close; false (with error()) when it cannot be written.
  bool Open(const std::string& path);
  void Record(const Event& e);
  // Finishes the file under its real name; false (with error()) when a line
  // could not be written, and then no file of that name is left.
  bool Close();
  const WriteError& error() const { return file_.error(); }

  const std::vector<Event>& events() const { return events_; }

 private:
  uint32_t kinds_ = kAllEventKinds;
  bool keep_ = true;
  FileWriter file_;
  std::string line_;
  std::vector<Event> events_;
};

}  // namespace pc
