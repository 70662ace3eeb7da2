// PNG output through libpng.
#include "hosts/common/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace pc {
namespace {

bool WriteTo(std::FILE* f, const uint32_t* pixels, int width, int height, bool alpha) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const int channels = alpha ? 4 : 3;
  std::vector<png_byte> row(size_t(width) * channels);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[size_t(y) * width + x];
      png_byte* out = &row[size_t(x) * channels];
      out[0] = png_byte(p >> 16);
      out[1] = png_byte(p >> 8);
      out[2] = png_byte(p);
      if (alpha) out[3] = png_byte(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fflush(f) == 0;
}

bool Write(const std::string& path, const uint32_t* pixels, int width, int height, bool alpha) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = WriteTo(f, pixels, width, height, alpha);
  return (std::fclose(f) == 0) && ok;
}

}  // namespace

bool WritePng(std::FILE* f, const uint32_t* pixels, int width, int height) {
  return WriteTo(f, pixels, width, height, false);
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height) {
  return Write(path, pixels, width, height, false);
}

bool WritePngRgba(const std::string& path, const uint32_t* pixels, int width, int height) {
  return Write(path, pixels, width, height, true);
}

}  // namespace pc
