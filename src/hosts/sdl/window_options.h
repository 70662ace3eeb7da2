// The window program's own command-line options, as read from the option
// table: full screen, scale, data folder and speech.
#pragma once

#include <optional>
#include <string>

#include "shell/command_line.h"

namespace pc {

constexpr int kMaxWindowScale = 8;
static_assert(divebomb::Row(divebomb::Opt::kScale).max == kMaxWindowScale);

// Whether the screen's words are spoken: when the desktop's screen reader is
// on (the default), always (--speak) or never (--no-speak).
enum class SpeakMode { Auto, On, Off };

struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // 0: chosen from the desktop
  std::optional<std::string> data_dir;  // --data DIR; "" is the current folder
  SpeakMode speak = SpeakMode::Auto;  // the last of --speak, --no-speak
};

// The window's options of divebomb's command line, read without error.
// --speak and --no-speak: the later one counts.
WindowOptions WindowOptionsOf(const divebomb::CommandLine& cl);

// The lines of --help after the options: the window's own keys.
extern const char kWindowKeysHelp[];

}  // namespace pc
