// The headless runner's events: mode sets, tones, palette writes, unreadable
// data files and the exit, each with the virtual time, one JSON object a line.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

struct Event {
  uint64_t t = 0;
  std::string event;  // mode, sound, nosound, palette, missing, exit
  std::string mode;   // mode: "text" or "graphics"
  uint32_t hz = 0;
  int reg = 0, value = 0;
  int code = 0;
  bool closed = false;
  std::string file;   // missing: the data file's name
  std::string Json() const;
};

}  // namespace pc
