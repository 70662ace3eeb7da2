// Parsing of --fullscreen, --scale, --data, --speak, --no-speak, --help and
// --version.
#include "hosts/sdl/window_options.h"

#include "hosts/common/data_folder.h"

namespace pc {

const char kWindowUsage[] =
    "usage: divebomb [--fullscreen] [--scale N] [--data DIR] [--speak | --no-speak]\n"
    "                [--help] [--version]\n"
    "                [--height H] [--speed V] [--angle A] [--variant N] [b]\n"
    "  --fullscreen  start in full screen (Alt+Enter toggles it)\n"
    "  --scale N     open the window at N times 640x480 (1 to 8)\n"
    "  --data DIR    the folder with the data files (\"\" is the current folder)\n"
    "  --speak       speak the screen's words through speech-dispatcher\n"
    "  --no-speak    never speak them (by default they are spoken when the\n"
    "                desktop's screen reader is on)\n"
    "  b             prompts blink and flicker\n";
const char kWindowKeysHelp[] =
    "Window keys, which the program never sees:\n"
    "  Alt+Enter       full screen on or off\n"
    "  Ctrl+F5         save a screenshot (PNG) into the pictures folder\n"
    "  Ctrl+F8         mute or unmute the speaker\n"
    "  Pause, Alt+P    freeze the program; the same key goes on\n"
    "  Right (frozen)  fly one frame of the flight, then freeze again\n"
    "  Ctrl+F2         the flight lab's overlay on or off: time marks, velocity, readout\n"
    "  Ctrl+F11        the lesson's time slower (1, 1/2, 1/4, 1/8)\n"
    "  Ctrl+F12        the lesson's time faster (up to 2)\n"
    "  Ctrl+F6         save the last flight's data (CSV) beside the screenshots\n"
    "  Ctrl+F3         the next language: the lesson starts again at its title\n";

WindowOptions ParseWindowOptions(std::vector<std::string> args) {
  WindowOptions o;
  if (!TakeDataOption(args, &o.data_dir, &o.error)) return o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      o.program_args.insert(o.program_args.end(), args.begin() + long(i) + 1, args.end());
      break;
    }
    if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--speak") {
      o.speak = SpeakMode::On;
    } else if (a == "--no-speak") {
      o.speak = SpeakMode::Off;
    } else if (a == "--help") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--scale") {
      const std::string n = i + 1 < args.size() ? args[++i] : "";
      if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kMaxWindowScale) {
        o.error = "--scale needs a whole number from 1 to 8";
        return o;
      }
      o.scale = n[0] - '0';
    } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
      // Mended: an option the window does not know (a typo such as
      // --fulscreen) went to the program and the window opened as if unasked.
      o.error = "unknown option '" + a + "' (see divebomb --help)";
      return o;
    } else {
      o.program_args.push_back(a);
    }
  }
  return o;
}

}  // namespace pc
