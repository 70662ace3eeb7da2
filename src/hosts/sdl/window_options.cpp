// Parsing of --fullscreen, --scale, --data, --help and --version.
#include "hosts/sdl/window_options.h"

namespace pc {

const char kWindowUsage[] =
    "usage: divebomb [--fullscreen] [--scale N] [--data DIR] [--help] [--version] [b]\n"
    "  --fullscreen  start in full screen (Alt+Enter toggles it)\n"
    "  --scale N     open the window at N times 640x480 (1 to 8)\n"
    "  --data DIR    the folder with the data files (default: the current folder)\n"
    "  b             prompts blink and flicker\n";

WindowOptions ParseWindowOptions(const std::vector<std::string>& args) {
  WindowOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      o.program_args.insert(o.program_args.end(), args.begin() + long(i) + 1, args.end());
      break;
    }
    if (a == "--fullscreen") {
      o.fullscreen = true;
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
    } else if (a == "--data") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = "--data needs a folder";
        return o;
      }
      o.data_dir = args[++i];
    } else {
      o.program_args.push_back(a);
    }
  }
  return o;
}

}  // namespace pc
