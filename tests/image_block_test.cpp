// Image blocks against a pixel-by-pixel model at every width, alignment and
// put mode, and blocks whose bytes change between two puts at one address.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pc/graph.h"
#include "pc/machine.h"
#include "test_support.h"

namespace {

using testing_support::TestPc;

int Combine(int screen, int pixel, int op) {
  switch (op) {
    case pc::XOR_PUT: return screen ^ pixel;
    case pc::OR_PUT: return screen | pixel;
    case pc::AND_PUT: return screen & pixel;
    case pc::NOT_PUT: return ~pixel & 15;
    default: return pixel;
  }
}

int Scene(int x, int y) { return (x * 7 + y * 3 + (x * y) / 5) % 16; }

class ImageBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::setgraphmode(pc::VGAHI);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) pc::putpixel(x, y, Scene(x, y));
  }
  TestPc pc;
};

TEST_F(ImageBlockTest, PutimageMatchesThePixelModelAtEveryWidthAlignmentAndMode) {
  const auto scene = pc.m.vga.planes;
  for (int w = 1; w <= 66; ++w)
    for (int op : {pc::COPY_PUT, pc::XOR_PUT, pc::OR_PUT, pc::AND_PUT, pc::NOT_PUT})
      for (int shift = 0; shift < 8; ++shift) {
        pc.m.vga.planes = scene;
        // Rows near the right edge too: a put there reads and writes the
        // bytes of the row below.
        const int x = w % 2 ? 8 * (w % 5) + shift : 640 - w - shift, y = 3 + w;
        const auto block = testing_support::Block(w, 5, [&](int i, int j) { return (i * 5 + j * 11 + w) % 16; });
        pc::putimage(x, y, block, op);
        for (int j = -1; j <= 5; ++j)
          for (int i = -9; i < w + 9; ++i) {
            const int px = x + i, py = y + j;
            if (px < 0 || px > 639) continue;
            const bool inside = i >= 0 && i < w && j >= 0 && j < 5;
            const int want = inside ? Combine(Scene(px, py), (i * 5 + j * 11 + w) % 16, op) : Scene(px, py);
            ASSERT_EQ(pc::getpixel(px, py), want) << "w " << w << " op " << op << " at " << px << "," << py;
          }
      }
}

TEST_F(ImageBlockTest, GetimageMatchesThePixelModelAndWritesNothingPastTheBlock) {
  struct Area {
    int left, top, w, h;
  };
  for (const Area a : {Area{0, 0, 1, 1}, Area{3, 7, 36, 38}, Area{605, 441, 36, 38}, Area{7, 470, 57, 20},
                       Area{1, -5, 58, 12}, Area{100, 100, 21, 21}, Area{633, 0, 7, 3}, Area{9, 9, 64, 2}}) {
    const size_t need = pc::imagesize(a.left, a.top, a.left + a.w - 1, a.top + a.h - 1);
    std::vector<uint8_t> buf(need + 16, 0xA5);
    ASSERT_TRUE(pc::getimage(a.left, a.top, a.left + a.w - 1, a.top + a.h - 1, buf));
    for (size_t k = need; k < buf.size(); ++k) ASSERT_EQ(buf[k], 0xA5) << "byte " << k << " of area w " << a.w;
    const size_t row_bytes = size_t(a.w + 1) / 2;
    for (int j = 0; j < a.h; ++j)
      for (int i = 0; i < int(row_bytes) * 2; ++i) {
        const uint8_t byte = buf[4 + size_t(j) * row_bytes + size_t(i / 2)];
        const int got = i % 2 ? byte & 15 : byte >> 4;
        const int x = a.left + i, y = a.top + j;
        const bool on = i < a.w && x >= 0 && x <= 639 && y >= 0 && y <= 479;
        ASSERT_EQ(got, on ? Scene(x, y) : 0) << "w " << a.w << " pixel " << i << "," << j;
      }
  }
}

// The same buffer drawn, changed in place and drawn again draws its new
// pixels, whether its bytes were written by hand or by getimage.
TEST_F(ImageBlockTest, ABlockChangedInPlaceDrawsItsNewPixels) {
  auto block = testing_support::Block(36, 38, [](int, int) { return 4; });
  pc::putimage(10, 10, block, pc::COPY_PUT);
  EXPECT_EQ(pc::getpixel(20, 20), 4);
  block[4 + 18 * 5 + 2] = 0x9A;  // row 5, pixels 4 and 5
  pc::putimage(10, 10, block, pc::COPY_PUT);
  EXPECT_EQ(pc::getpixel(14, 15), 9);
  EXPECT_EQ(pc::getpixel(15, 15), 10);

  std::vector<std::vector<uint8_t>> others;  // blocks of the same size, as a flight draws
  for (int k = 0; k < 30; ++k) others.push_back(testing_support::Block(36, 38, [k](int, int) { return k % 16; }));
  std::vector<uint8_t> saved(1024);
  for (int round = 0; round < 3; ++round) {  // with the recent blocks' room filled up
    ASSERT_TRUE(pc::getimage(200 + round, 200, 235 + round, 237, saved));
    pc::putimage(300, 300, saved, pc::COPY_PUT);
    for (int j = 0; j < 38; ++j)
      for (int i = 0; i < 36; ++i) ASSERT_EQ(pc::getpixel(300 + i, 300 + j), Scene(200 + round + i, 200 + j));
    for (int k = 0; k < 30; ++k) pc::putimage(500, 10 + 4 * k, others[size_t(k)], pc::COPY_PUT);
  }
  ASSERT_TRUE(pc::getimage(200, 200, 235, 237, saved));
  saved[4] = 0x77;
  pc::putimage(300, 300, saved, pc::COPY_PUT);
  EXPECT_EQ(pc::getpixel(300, 300), 7);
  EXPECT_EQ(pc::getpixel(302, 300), Scene(202, 200));
  // Many other blocks in between, then the first one again.
  for (int k = 0; k < 30; ++k) pc::putimage(400, 10 + k, others[size_t(k)], pc::COPY_PUT);
  pc::putimage(10, 10, block, pc::COPY_PUT);
  EXPECT_EQ(pc::getpixel(14, 15), 9);
  EXPECT_EQ(pc::getpixel(10, 10), 4);
}

}  // namespace
