// The window program's own command-line options, taken out of the command line
// before the program reads the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pc {

constexpr int kMaxWindowScale = 8;

// Whether the screen's words are spoken: when the desktop's screen reader is
// on (the default), always (--speak) or never (--no-speak).
enum class SpeakMode { Auto, On, Off };

struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;  // 0: chosen from the desktop
  std::optional<std::string> data_dir;  // --data DIR; "" is the current folder
  SpeakMode speak = SpeakMode::Auto;  // the last of --speak, --no-speak
  bool help = false;
  bool version = false;
  std::vector<std::string> program_args;  // everything else, in order
  std::string error;  // non-empty when an option was malformed
};

// args: the command line without the program name. --fullscreen, --scale N,
// --data DIR, --speak, --no-speak, --help and --version are the window's, wherever they stand; a
// "--" ends them and everything after it goes to the program as it is. Any
// other "--NAME" before it is an unknown option (error).
WindowOptions ParseWindowOptions(std::vector<std::string> args);

// The usage line and the window's options; the window's own keys.
extern const char kWindowUsage[];
extern const char kWindowKeysHelp[];

}  // namespace pc
