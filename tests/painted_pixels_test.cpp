// The painter's pixels against the adapter's definition, worked out here without
// the conversion kernels: text cells from the font bytes and the 16 standard colours,
// graphics rows from the plane bits and the 6-bit palette values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/frame_painter.h"
#include "pc/fonts.h"
#include "test_support.h"

namespace {

// The 16 text colours after a mode set, as 0xRRGGBB: the low intensity levels
// are 0xAA, the high ones add 0x55 to each channel, and colour 6 is brown, its
// green at 0x55.
constexpr std::array<uint32_t, 16> kTextRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A 6-bit EGA value rgbRGB: the upper-case bits (0-2: blue, green, red) count
// 0xAA, the lower-case ones (3-5: blue, green, red) 0x55.
uint32_t EgaValueRgb(int v) {
  auto channel = [&](int high_bit, int low_bit) {
    return uint32_t(((v >> high_bit) & 1) * 0xAA + ((v >> low_bit) & 1) * 0x55);
  };
  return channel(2, 5) << 16 | channel(1, 4) << 8 | channel(0, 3);
}

// Painted in the default layout, every pixel is 0xFFRRGGBB.
constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// A target exactly the size of a frame at `scale`, painted once from scratch.
struct Painted {
  Painted(const pc::Machine& m, pc::BlinkPhase phase, int scale, int source_h)
      : w(pc::kScreenW * scale), h(source_h * scale), pixels(size_t(w) * size_t(h), 0xDEADBEEF) {
    pc::FramePainter painter;
    painter.Paint(m, phase, {pixels.data(), w, w, h}, {0, 0, w, h});
  }
  // The pixel at source position (x, y): every one of its scale x scale copies
  // must agree, else the fault is reported as a value no colour has.
  uint32_t at(int x, int y, int scale) const {
    const uint32_t first = pixels[size_t(y * scale) * size_t(w) + size_t(x * scale)];
    for (int dy = 0; dy < scale; ++dy)
      for (int dx = 0; dx < scale; ++dx)
        if (pixels[size_t(y * scale + dy) * size_t(w) + size_t(x * scale + dx)] != first)
          return 0x12345678;
    return first;
  }
  int w, h;
  std::vector<uint32_t> pixels;
};

// ---- Text ----

struct CursorCase {
  const char* name;
  uint8_t start, end;
  int first, last;  // the cell's lines drawn, first > last for none
};

// Shapes given for 8-line cells sit at the bottom of the 16-line cell.
constexpr CursorCase kCursors[] = {
    {"underline", 6, 7, 13, 14},
    {"block", 0, 15, 0, 15},
    {"lower half", 8, 15, 8, 15},
    {"switched off", 0x20 | 6, 7, 1, 0},
};

// Every character and every attribute (blinking ones among them) somewhere on
// the screen, characters and attributes in different orders.
void FillCells(pc::Machine& m) {
  for (int row = 0; row < pc::kTextRows; ++row)
    for (int col = 0; col < pc::kTextCols; ++col) {
      const int i = row * pc::kTextCols + col;
      m.Char(col, row) = uint8_t(i);
      m.Attr(col, row) = uint8_t(i * 7 + i / 256);
    }
}

// Each screen pixel from the cell's glyph byte (the leftmost pixel the most
// significant bit), the attribute's colours (foreground bits 0-3, background
// bits 4-6, bit 7 blinking) and the cursor over the cell's lines in the
// foreground colour.
uint32_t ExpectedText(pc::Machine& m, pc::BlinkPhase phase, const CursorCase& cursor,
                      int x, int y) {
  const int col = x / 8, row = y / pc::kCellLines, line = y % pc::kCellLines;
  const uint8_t ch = m.Char(col, row), attr = m.Attr(col, row);
  const uint32_t fg = kTextRgb[attr & 15], bg = kTextRgb[(attr >> 4) & 7];
  const bool cursor_here = phase.cursor_on && col == m.text.cursor_col &&
                           row == m.text.cursor_row && line >= cursor.first && line <= cursor.last;
  if (cursor_here) return Opaque(fg);
  if ((attr & 0x80) && !phase.chars_on) return Opaque(bg);
  const bool set = pc::kFont8x16[ch * 16 + line] & (0x80 >> (x % 8));
  return Opaque(set ? fg : bg);
}

TEST(PaintedPixels, TextCellsAreTheFontInTheAttributesColours) {
  testing_support::TestPc pc;
  pc::Machine& m = pc.m;
  FillCells(m);
  m.text.cursor_col = 37;
  m.text.cursor_row = 11;
  for (const CursorCase& cursor : kCursors) {
    m.text.cursor_start = cursor.start;
    m.text.cursor_end = cursor.end;
    for (const bool chars_on : {true, false})
      for (const bool cursor_on : {true, false}) {
        const pc::BlinkPhase phase{chars_on, cursor_on};
        for (const int scale : {1, 2}) {
          SCOPED_TRACE("scale " + std::to_string(scale) + ", cursor " + cursor.name +
                       (cursor_on ? " on" : " off") +
                       (chars_on ? ", blinking shown" : ", blinking hidden"));
          const Painted p(m, phase, scale, pc::kTextRows * pc::kCellLines);
          int wrong = 0;
          for (int y = 0; y < pc::kTextRows * pc::kCellLines && wrong < 5; ++y)
            for (int x = 0; x < pc::kScreenW && wrong < 5; ++x) {
              const uint32_t want = ExpectedText(m, phase, cursor, x, y);
              if (p.at(x, y, scale) != want) {
                ++wrong;
                ADD_FAILURE() << "pixel " << x << "," << y << " (character "
                              << int(m.Char(x / 8, y / 16)) << ", attribute "
                              << int(m.Attr(x / 8, y / 16)) << "): " << std::hex
                              << p.at(x, y, scale) << ", not " << want;
              }
            }
        }
      }
  }
}

// ---- Graphics ----

// Colour number of pixel x from the four planes' bytes: plane p gives bit p,
// the leftmost pixel of a byte its bit 7.
int PlaneColour(const pc::VgaState& v, int x, int y) {
  const size_t off = size_t(y * pc::kPlaneBytesPerRow + x / 8);
  int c = 0;
  for (int p = 0; p < 4; ++p)
    if (v.planes[size_t(p)][off] & (0x80 >> (x % 8))) c |= 1 << p;
  return c;
}

TEST(PaintedPixels, GraphicsRowsAreThePlaneBitsThroughThePaletteRegisters) {
  testing_support::TestPc pc;
  pc::Machine& m = pc.m;
  m.SetGraphicsMode();
  uint32_t seed = 2024;
  for (auto& plane : m.vga.planes)
    for (int i = 0; i < pc::kScreenH * pc::kPlaneBytesPerRow; ++i)
      plane[size_t(i)] = uint8_t((seed = seed * 1103515245 + 12345) >> 16);
  // Row 0: colour x % 16 at pixel x, so that each byte holds eight colours in order.
  for (int x = 0; x < pc::kScreenW; ++x) PlotPlanes(m.vga, x, 0, x % 16);
  // Four palettes that between them give every 6-bit value to some register,
  // each register a value other than its own number.
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < pc::kPaletteRegs; ++i)
      m.vga.palette[size_t(i)] = uint8_t((i * 4 + k + 16) % 64);
    for (const int scale : {1, 2}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ", palette " + std::to_string(k));
      const Painted p(m, {}, scale, pc::kScreenH);
      int wrong = 0;
      for (int y = 0; y < pc::kScreenH && wrong < 5; ++y)
        for (int x = 0; x < pc::kScreenW && wrong < 5; ++x) {
          const int colour = PlaneColour(m.vga, x, y);
          const uint32_t want = Opaque(EgaValueRgb(m.vga.palette[size_t(colour)]));
          if (p.at(x, y, scale) != want) {
            ++wrong;
            ADD_FAILURE() << "pixel " << x << "," << y << " (colour " << colour << "): " << std::hex
                          << p.at(x, y, scale) << ", not " << want;
          }
        }
    }
  }
}

// The palette a mode set leaves gives the 16 standard colours, the same the
// text screen shows.
TEST(PaintedPixels, GraphicsDefaultPaletteIsTheStandardColours) {
  testing_support::TestPc pc;
  pc::Machine& m = pc.m;
  m.SetGraphicsMode();
  for (int x = 0; x < pc::kScreenW; ++x) PlotPlanes(m.vga, x, 5, (x / 3) % 16);
  const Painted p(m, {}, 1, pc::kScreenH);
  for (int x = 0; x < pc::kScreenW; ++x)
    ASSERT_EQ(p.at(x, 5, 1), Opaque(kTextRgb[size_t((x / 3) % 16)])) << "pixel " << x;
}

}  // namespace
