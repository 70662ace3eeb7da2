// Screenshots of the headless runner: what the screen holds (cells or colour
// numbers, palette, text) and what the window shows, and their files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/file_writer.h"
#include "pc/machine.h"

namespace pc {

struct Shot {
  std::string name;
  uint64_t t = 0;
  VideoMode mode = VideoMode::Text;
  std::vector<uint8_t> cells;    // text: 4000 bytes, character then attribute
  std::vector<uint8_t> indices;  // graphics: 307200 colour numbers
  std::array<uint8_t, 16> palette{};
  std::vector<uint32_t> rgb;     // what the window shows (640x400 or 640x480)
  std::string text;              // text: 25 rows as UTF-8, each ending in \n
  int width = 0, height = 0;
  int cursor_x = 1, cursor_y = 1;  // text: the hardware cursor, 1-based screen position
  bool cursor_visible = true;
  uint64_t lab_frames = 0;  // the flight frames the program had told of when taken
  std::vector<std::string> lab_texts;  // the lab's layer's texts on the picture (UTF-8)

  uint8_t Char(int col, int row) const { return cells[((row - 1) * 80 + col - 1) * 2]; }  // 1-based
  uint8_t Attr(int col, int row) const { return cells[((row - 1) * 80 + col - 1) * 2 + 1]; }
  int Index(int x, int y) const { return indices[y * 640 + x]; }
  std::string Row(int row) const;  // UTF-8, 80 characters
};

// The screen of the machine now, taken at virtual time t.
Shot TakeShotOf(const Machine& m, const std::string& name, uint64_t t);
// Writes NAME.png, NAME.pal and NAME.txt and NAME.cells (text) or NAME.idx
// (graphics) into dir, each whole or not at all; false with *error (when
// given) naming the first file that could not be written and why.
bool WriteShot(const Shot& s, const std::string& dir, WriteError* error = nullptr);

}  // namespace pc
