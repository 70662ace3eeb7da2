// The emulated PC as plain state: text video memory and font, the VGA planes and
// registers, keyboard buffer, speaker, console and graphics-device state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace pc {

constexpr int kTextCols = 80;
constexpr int kTextRows = 25;
constexpr int kTextVramSize = 32768;  // the colour text buffer at B800h
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr int kPlaneBytesPerRow = 80;
constexpr int kPlaneSize = 65536;     // one plane of the A000h window

struct TextState {
  std::array<uint8_t, kTextVramSize> vram{};
  int cursor_col = 0;  // 0-based screen position of the hardware cursor
  int cursor_row = 0;
  uint8_t cursor_start = 6;  // scan lines; bit 5 of the start switches it off
  uint8_t cursor_end = 7;
  std::array<uint8_t, 256 * 16> font{};  // the active 8x16 text font
};

struct ConsoleState {
  int win_left = 1, win_top = 1, win_right = 80, win_bottom = 25;  // 1-based screen
  uint8_t attr = 7;
  uint8_t start_attr = 7;  // the attribute found at start-up
};

struct VgaState {
  std::array<std::array<uint8_t, kPlaneSize>, 4> planes{};
  uint8_t seq_index = 0;
  uint8_t map_mask = 15;
  std::array<uint8_t, 16> palette{};  // 6-bit EGA colour values
};

// Sixteen-word BIOS type-ahead buffer: it holds 15 keys, further keys are lost.
struct KeyboardState {
  static constexpr int kCapacity = 15;
  std::array<uint16_t, kCapacity> keys{};  // scan code << 8 | character
  int head = 0, count = 0;
  bool scan_pending = false;  // readkey gave 0; the scan code comes next
  uint8_t pending_scan = 0;
};

struct SpeakerState {
  uint32_t hz = 0;  // as asked; 0 = silent
  uint16_t divisor = 0;
};

enum class FillPattern : uint8_t { Empty = 0, Solid = 1, Interleave = 9 };
enum class PutOp : uint8_t { Copy = 0, Xor = 1, Or = 2, And = 3, Not = 4 };

struct GraphState {
  bool initialised = false;
  int result = 0;
  int color = 15;
  int fill_pattern = 1;
  int fill_color = 15;
  int cp_x = 0, cp_y = 0;  // the current point
  int font = 0, direction = 0, char_size = 1;
};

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
  uint8_t& Char(int col, int row) { return text.vram[(row * kTextCols + col) * 2]; }
  uint8_t& Attr(int col, int row) { return text.vram[(row * kTextCols + col) * 2 + 1]; }

  // Graphics pixels through the planes; off-screen reads give 0, writes vanish.
  int Pixel(int x, int y) const;
  void SetPixel(int x, int y, int color);

 private:
  Host* host_;
};

// The machine the program's operations act on.
Machine& machine();
void BindMachine(Machine* m);

// The standard EGA colour of a 6-bit palette value, as 0xRRGGBB.
uint32_t EgaRgb(uint8_t value);
extern const std::array<uint8_t, 16> kDefaultPalette;

}  // namespace pc
