// The window's options of a command line read against the option table, and
// the window's keys for --help.
#include "hosts/sdl/window_options.h"

namespace pc {

// Copies the window's settings out of an already parsed command line, and holds the key list that
// --help prints. The list is fixed text tied to no key handling, so a changed key must be changed
// here by hand.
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

WindowOptions WindowOptionsOf(const divebomb::CommandLine& cl) {
  using divebomb::Opt;
  WindowOptions o;
  o.fullscreen = cl.Has(Opt::kFullscreen);
  o.scale = cl.Number(Opt::kScale);
  // Stays an optional, so that a missing --data remains distinct from an empty one.
  o.data_dir = cl.Maybe(Opt::kData);
  // Where neither this test nor its mirror below holds, speak keeps Auto; "--speak --no-speak"
  // ends as Off.
  if (cl.Later(Opt::kSpeak, Opt::kNoSpeak)) o.speak = SpeakMode::On;
  if (cl.Later(Opt::kNoSpeak, Opt::kSpeak)) o.speak = SpeakMode::Off;
  return o;
}

}  // namespace pc
