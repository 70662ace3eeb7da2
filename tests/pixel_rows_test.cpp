// The conversion kernels at every instruction level give the same pixels and
// the same colour sets for every plane pattern and palette, at 1x and 2x.
#include "hosts/common/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "pc/text_state.h"

namespace {

using pc::KernelLevel;

struct Rows {
  std::vector<uint32_t> pixels;
  std::vector<uint16_t> used;
  bool operator==(const Rows&) const = default;
};

// Rows of random plane bytes (every byte value occurs) through a palette of
// distinct colours, in a layout without alpha.
Rows Graphics(KernelLevel level, int scale) {
  pc::LimitKernels(level);
  auto v = std::make_unique<pc::VgaState>();
  uint32_t seed = 12345;
  for (auto& plane : v->planes)
    for (auto& b : plane) b = uint8_t((seed = seed * 1103515245 + 12345) >> 16);
  for (int i = 0; i < 16; ++i) v->palette[size_t(i)] = uint8_t(i * 4 + 1);
  // Rows of one colour only, to see the colour sets.
  for (int p = 0; p < 4; ++p) std::memset(&v->planes[size_t(p)][0], (5 >> p) & 1 ? 0xFF : 0, 80);
  pc::ColorTables t;
  t.Build(v->palette, pc::PixelLayout{0, 8, 16, 0});
  Rows r;
  r.pixels.resize(size_t(640) * scale * 480);
  for (int y = 0; y < 480; ++y)
    r.used.push_back(pc::GraphicsRow(*v, y, t, scale, &r.pixels[size_t(y) * 640 * scale]));
  pc::LimitKernels(KernelLevel::Avx2);
  return r;
}

Rows Text(KernelLevel level, int scale, bool hidden) {
  pc::LimitKernels(level);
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
  pc::LimitKernels(KernelLevel::Avx2);
  return r;
}

TEST(PixelRows, EveryKernelLevelGivesTheSamePixels) {
  for (int scale : {1, 2}) {
    const Rows portable = Graphics(KernelLevel::Portable, scale);
    EXPECT_EQ(portable.used[0], 1u << 5) << "a row of colour 5 uses colour 5 alone";
    EXPECT_EQ(Graphics(KernelLevel::Ssse3, scale), portable) << "graphics, SSSE3, scale " << scale;
    EXPECT_EQ(Graphics(KernelLevel::Avx2, scale), portable) << "graphics, AVX2, scale " << scale;
    for (bool hidden : {false, true}) {
      const Rows text = Text(KernelLevel::Portable, scale, hidden);
      EXPECT_EQ(Text(KernelLevel::Avx2, scale, hidden), text) << "text, AVX2, scale " << scale;
    }
  }
}

// The 2x rows are the 1x rows with every pixel twice.
TEST(PixelRows, TwiceIsEachPixelDoubled) {
  const Rows one = Graphics(KernelLevel::Avx2, 1), two = Graphics(KernelLevel::Avx2, 2);
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    ASSERT_EQ(two.pixels[2 * i], one.pixels[i]) << i;
    ASSERT_EQ(two.pixels[2 * i + 1], one.pixels[i]) << i;
  }
}

}  // namespace
