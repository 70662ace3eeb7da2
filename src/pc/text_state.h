// The colour text screen's state: video memory at B800h, the hardware cursor,
// the active font, and the console's window and attribute.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

constexpr int kTextCols = 80;
constexpr int kTextRows = 25;
constexpr int kTextVramSize = 32768;  // the colour text buffer at B800h
constexpr int kCellLines = 16;        // scan lines of a character cell in this mode
constexpr uint8_t kBlankAttr = 7;     // light grey on black, as a mode set leaves it
constexpr uint8_t kCursorOffBit = 0x20;  // in the cursor start register
constexpr uint8_t kBlinkBit = 0x80;      // of an attribute: the cell blinks

struct TextState {
  std::array<uint8_t, kTextVramSize> vram{};
  int cursor_col = 0;  // 0-based screen position of the hardware cursor
  int cursor_row = 0;
  uint8_t cursor_start = 6;  // scan lines; kCursorOffBit in the start switches it off
  uint8_t cursor_end = 7;
  std::array<uint8_t, 256 * kCellLines> font{};  // the active 8x16 text font

  // Every cell a blank in kBlankAttr, as a mode set leaves the memory.
  void ClearVram() {
    for (int i = 0; i < kTextVramSize; i += 2) {
      vram[size_t(i)] = ' ';
      vram[size_t(i) + 1] = kBlankAttr;
    }
  }
};

struct ConsoleState {
  int win_left = 1, win_top = 1, win_right = 80, win_bottom = 25;  // 1-based screen
  uint8_t attr = kBlankAttr;
  uint8_t start_attr = kBlankAttr;  // the attribute found at start-up
};

}  // namespace pc
