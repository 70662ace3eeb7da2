// The emulated PC as one object: the text screen, the VGA adapter, keyboard,
// speaker, console and graphics-device state, and the host it runs on.
#pragma once

#include <cstdint>
#include <string>

#include "pc/graph_state.h"
#include "pc/host.h"
#include "pc/keyboard_state.h"
#include "pc/screen_note.h"
#include "pc/text_state.h"
#include "pc/vga_state.h"

namespace pc {

class Machine {
 public:
  explicit Machine(Host& host);

  Host& host() { return *host_; }

  VideoMode mode = VideoMode::Text;
  bool display_open = false;
  TextState text;
  ConsoleState console;
  VgaState vga;
  KeyboardState keyboard;
  SpeakerState speaker;
  GraphState graph;
  ScreenNotes notes;  // the program's words for the screen (screen_note.h)
  uint64_t rng = 0x2545F4914F6CDD1DULL;
  std::string data_dir = ".";  // where files are opened by name

  // Bumped by every change of what the display shows, so hosts present only
  // when something changed.
  uint64_t generation = 1;
  void Touch() { ++generation; }

  // Mode sets, as the video BIOS does them: clear the memory of the mode, reset
  // the font, cursor and palette registers.
  void SetTextMode();
  void SetGraphicsMode();
  void ResetPalette();

  // Cell access of the visible text screen (0-based).
  uint8_t& Char(int col, int row) { return text.vram[size_t((row * kTextCols + col) * 2)]; }
  uint8_t& Attr(int col, int row) { return text.vram[size_t((row * kTextCols + col) * 2 + 1)]; }

  // Graphics pixels through the planes; off-screen reads give 0, writes vanish.
  int Pixel(int x, int y) const;
  void SetPixel(int x, int y, int color);

 private:
  Host* host_;
};

// The machine the program's operations act on.
Machine& machine();
void BindMachine(Machine* m);

}  // namespace pc
