// The PCX picture writer: a 16-colour, 4-plane, run-length coded ZSoft file
// (version 5) with its colour map in the header, as the PCX display reads it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/vga_state.h"

namespace divebomb {

struct PcxPicture {
  int width = 0, height = 0;    // 1-640 by 1-480 pixels
  std::vector<uint8_t> pixels;  // colour numbers 0-15, row by row from the top
  std::array<std::array<uint8_t, 3>, 16> colormap{};  // red, green, blue, 0-255
};

// The file's bytes; empty when the size is out of range or the pixels do not
// match it. Each plane line is coded on its own, runs never crossing it, and
// data bytes of 192 and more are always written as runs, so every reader of
// the format takes them alike.
std::vector<uint8_t> EncodePcx(const PcxPicture& picture);

// The bound machine's graphics screen (its top-left width x height pixels)
// with the colours its palette registers show.
PcxPicture ScreenPicture(int width = pc::kScreenW, int height = pc::kScreenH);

}  // namespace divebomb
