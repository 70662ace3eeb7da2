// The PNG writer's palette form: the pixels read back the same through libpng,
// at the depth their colour count needs, and many colours fall back to RGBA.
#include "hosts/common/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace {

// The file's pixels as 0xAARRGGBB, read by libpng's simplified reader.
std::vector<uint32_t> ReadBack(const std::vector<unsigned char>& file, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  std::vector<uint32_t> pixels(size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = int(image.width);
  *height = int(image.height);
  return pixels;
}

// Byte 24 of a PNG is the IHDR's bit depth, byte 25 its colour type.
TEST(PngWriter, IndexedKeepsEveryPixelAtTheSmallestDepth) {
  struct Case {
    int colours, width, height, depth, type;
  };
  for (const Case& c : {Case{2, 9, 3, 1, 3}, Case{3, 5, 4, 2, 3}, Case{13, 31, 7, 4, 3},
                        Case{200, 20, 10, 8, 3}, Case{300, 30, 10, 8, 6}}) {
    SCOPED_TRACE(c.colours);
    std::vector<uint32_t> pixels(size_t(c.width) * c.height);
    for (size_t i = 0; i < pixels.size(); ++i) {
      const uint32_t k = uint32_t(i % c.colours);
      // Colour 0 transparent, as an icon's background; the rest opaque.
      pixels[i] = k == 0 ? 0x00000000u : 0xFF000000u | (k * 0x010305u);
    }
    const std::vector<unsigned char> file =
        pc::PngBytes(pixels.data(), c.width, c.height, pc::PngChannels::kIndexed);
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(file[24], c.depth);
    EXPECT_EQ(file[25], c.type);
    int w = 0, h = 0;
    EXPECT_EQ(ReadBack(file, &w, &h), pixels);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

}  // namespace
