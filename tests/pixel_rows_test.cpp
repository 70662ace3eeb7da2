// The conversion kernels give each pixel the colour its plane bits or glyph
// bit select, and the colour sets of graphics rows, at 1x and 2x.
#include "hosts/common/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "pc/text_state.h"

namespace {

struct Rows {
  std::vector<uint32_t> pixels;
  std::vector<uint16_t> used;
  bool operator==(const Rows&) const = default;
};

// Random plane bytes (every byte value occurs), the first row of colour 5
// alone, and a palette of distinct colours.
std::unique_ptr<pc::VgaState> Planes() {
  auto v = std::make_unique<pc::VgaState>();
  uint32_t seed = 12345;
  for (auto& plane : v->planes)
    for (auto& b : plane) b = uint8_t((seed = seed * 1103515245 + 12345) >> 16);
  for (int i = 0; i < 16; ++i) v->palette[size_t(i)] = uint8_t(i * 4 + 1);
  for (int p = 0; p < 4; ++p) std::memset(&v->planes[size_t(p)][0], (5 >> p) & 1 ? 0xFF : 0, 80);
  return v;
}

// The rows of Planes() in a layout without alpha.
Rows Graphics(int scale) {
  const auto v = Planes();
  pc::ColorTables t;
  t.Build(v->palette, pc::PixelLayout{0, 8, 16, 0});
  Rows r;
  r.pixels.resize(size_t(640) * scale * 480);
  for (int y = 0; y < 480; ++y)
    r.used.push_back(pc::GraphicsRow(*v, y, t, scale, &r.pixels[size_t(y) * 640 * scale]));
  return r;
}

Rows Text(int scale, bool hidden) {
  std::vector<uint8_t> cells(512), font(256 * 16);
  for (int i = 0; i < 256; ++i) {
    cells[size_t(2 * i)] = uint8_t(i);
    cells[size_t(2 * i + 1)] = uint8_t(i * 7);  // every attribute, blinking ones among them
  }
  for (size_t i = 0; i < font.size(); ++i) font[i] = uint8_t(i * 37 + (i >> 4));
  uint32_t colors[16];
  for (int i = 0; i < 16; ++i) colors[i] = 0x01020304u * uint32_t(i + 1);
  Rows r;
  const int pitch = 256 * 8 * scale;
  r.pixels.resize(size_t(pitch) * 16);
  pc::TextCells(cells.data(), 256, font.data(), 0, 15, colors, hidden, scale, r.pixels.data(), pitch);
  return r;
}

// Each pixel against the adapter's rule, one pixel at a time: the four plane
// bits (the byte's high bit first) give the colour number; a glyph's set bit
// the foreground, else the background (alone where a blinking cell hides).
TEST(PixelRows, EachPixelHasTheColourItsBitsSelect) {
  const auto v = Planes();
  const Rows g = Graphics(1);
  EXPECT_EQ(g.used[0], 1u << 5) << "a row of colour 5 uses colour 5 alone";
  pc::ColorTables t;
  t.Build(v->palette, pc::PixelLayout{0, 8, 16, 0});
  for (int y = 0; y < 480; ++y) {
    uint16_t used = 0;
    for (int x = 0; x < 640; ++x) {
      int n = 0;
      for (int p = 0; p < 4; ++p) n |= ((v->planes[size_t(p)][size_t(y * 80 + x / 8)] >> (7 - x % 8)) & 1) << p;
      used = uint16_t(used | 1u << n);
      ASSERT_EQ(g.pixels[size_t(y) * 640 + size_t(x)], t.color[size_t(n)]) << x << ", " << y;
    }
    ASSERT_EQ(g.used[size_t(y)], used) << y;
  }
  for (bool hidden : {false, true}) {
    const Rows text = Text(1, hidden);
    for (int c = 0; c < 256; ++c) {
      const uint8_t attr = uint8_t(c * 7);
      const uint32_t fg = 0x01020304u * uint32_t((attr & 15) + 1);
      const uint32_t bg = 0x01020304u * uint32_t(((attr >> 4) & 7) + 1);
      for (int line = 0; line < 16; ++line) {
        const size_t glyph = size_t(c) * 16 + size_t(line);
        const uint8_t bits = hidden && (attr & 0x80) ? 0 : uint8_t(glyph * 37 + (glyph >> 4));
        for (int i = 0; i < 8; ++i)
          ASSERT_EQ(text.pixels[size_t(line) * 2048 + size_t(c) * 8 + size_t(i)],
                    (bits & (0x80 >> i)) ? fg : bg)
              << "cell " << c << " line " << line << " pixel " << i << " hidden " << hidden;
      }
    }
  }
}

// The 2x rows are the 1x rows with every pixel twice.
TEST(PixelRows, TwiceIsEachPixelDoubled) {
  const Rows one = Graphics(1), two = Graphics(2);
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    ASSERT_EQ(two.pixels[2 * i], one.pixels[i]) << i;
    ASSERT_EQ(two.pixels[2 * i + 1], one.pixels[i]) << i;
  }
  EXPECT_EQ(two.used, one.used);
  for (bool hidden : {false, true}) {
    const Rows t1 = Text(1, hidden), t2 = Text(2, hidden);
    for (int line = 0; line < 16; ++line)
      for (int x = 0; x < 2048; ++x) {
        ASSERT_EQ(t2.pixels[size_t(line) * 4096 + size_t(2 * x)], t1.pixels[size_t(line) * 2048 + size_t(x)]);
        ASSERT_EQ(t2.pixels[size_t(line) * 4096 + size_t(2 * x + 1)], t1.pixels[size_t(line) * 2048 + size_t(x)]);
      }
  }
}

}  // namespace
