// PNG output through libpng, encoded into memory and then written whole by
// the file writer, so a full disk never leaves a PNG without its end.
#include "hosts/common/png_writer.h"

#include <png.h>

#include <algorithm>

namespace pc {
namespace {

// libpng hands over the encoded file piece by piece; the io pointer is the vector that PngBytes
// registers with png_set_write_fn, so the pieces join there in order.
void AppendBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// Nothing to flush in memory, but the function must be given: for a null one libpng falls back to
// its default, which treats the io pointer as a FILE*.
void NoFlush(png_structp) {}

// Splits by shifts, so the byte order of the host doesn't matter: 0x80FF4020 becomes FF 40 20,
// then 80 when channels is 4. With 3 channels the top byte is dropped.
void FillRow(const uint32_t* pixels, int width, int channels, png_byte* row) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = pixels[x];
    png_byte* out = &row[size_t(x) * channels];
    out[0] = png_byte(p >> 16);
    out[1] = png_byte(p >> 8);
    out[2] = png_byte(p);
    if (channels == 4) out[3] = png_byte(p >> 24);
  }
}

bool Write(const std::string& path, const uint32_t* pixels, int width, int height, PngChannels channels,
           WriteError* error) {
  const std::vector<unsigned char> bytes = PngBytes(pixels, width, height, channels);
  WriteError e;
  // Empty bytes stand for an encoder failure, so no file is touched then.
  if (bytes.empty()) {
    e.fault = WriteFault::kOther;
    e.message = "cannot write " + path + ": the PNG encoder failed";
  } else {
    e = WriteWholeFile(path, bytes.data(), bytes.size());
  }
  if (error) *error = e;
  return !e;
}

// The picture's colours, in the order they first appear; empty when there are
// more than a palette holds.
std::vector<uint32_t> PaletteOf(const uint32_t* pixels, size_t count) {
  std::vector<uint32_t> colours;
  for (size_t i = 0; i < count; ++i) {
    if (std::find(colours.begin(), colours.end(), pixels[i]) != colours.end()) continue;
    if (colours.size() == 256) return {};
    colours.push_back(pixels[i]);
  }
  return colours;
}

// The rows as palette indices, packed at the smallest depth that holds them.
void FillIndexedRow(const uint32_t* pixels, int width, const std::vector<uint32_t>& colours, int depth,
                    png_byte* row) {
  std::fill(row, row + (size_t(width) * depth + 7) / 8, png_byte(0));
  for (int x = 0; x < width; ++x) {
    const auto k = unsigned(std::find(colours.begin(), colours.end(), pixels[x]) - colours.begin());
    const size_t bit = size_t(x) * depth;
    row[bit / 8] = png_byte(row[bit / 8] | (k << (8 - depth - bit % 8)));
  }
}

// A palette (with each colour's alpha) in place of the pixels' channels.
void SetPalette(png_structp png, png_infop info, const std::vector<uint32_t>& colours) {
  std::vector<png_color> rgb;
  std::vector<png_byte> alpha;
  for (uint32_t c : colours) {
    rgb.push_back({png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
    alpha.push_back(png_byte(c >> 24));
  }
  png_set_PLTE(png, info, rgb.data(), int(rgb.size()));
  // Trailing opaque entries need no alpha of their own.
  while (!alpha.empty() && alpha.back() == 0xFF) alpha.pop_back();
  if (!alpha.empty()) png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
}

int DepthFor(size_t colours) { return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8; }

// The rows into png, which libpng's errors leave by longjmp: nothing here
// changes after setjmp. n: 3 or 4 channels, or 1 for palette indices.
bool Encode(png_structp png, png_infop info, const uint32_t* pixels, int width, int height, int n,
            const std::vector<uint32_t>& colours, png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int depth = n == 1 ? DepthFor(colours.size()) : 8;
  const int type = n == 1 ? PNG_COLOR_TYPE_PALETTE : n == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, width, height, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (n == 1) {
    SetPalette(png, info, colours);
    // Indices of flat art compress best unfiltered, at zlib's highest level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
  }
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint32_t* line = pixels + size_t(y) * width;
    if (n == 1)
      FillIndexedRow(line, width, colours, depth, row);
    else
      FillRow(line, width, n, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::vector<unsigned char> PngBytes(const uint32_t* pixels, int width, int height, PngChannels channels) {
  std::vector<unsigned char> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (png && info) {
    std::vector<uint32_t> colours;
    if (channels == PngChannels::kIndexed) colours = PaletteOf(pixels, size_t(width) * size_t(height));
    const int n = !colours.empty() ? 1 : channels == PngChannels::kRgb ? 3 : 4;
    std::vector<png_byte> row(size_t(width) * n);
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    if (!Encode(png, info, pixels, width, height, n, colours, row.data())) out.clear();
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, WriteError* error) {
  return Write(path, pixels, width, height, PngChannels::kRgb, error);
}

bool WritePngRgba(const std::string& path, const uint32_t* pixels, int width, int height, WriteError* error) {
  return Write(path, pixels, width, height, PngChannels::kRgba, error);
}

bool WritePngIndexed(const std::string& path, const uint32_t* pixels, int width, int height,
                     WriteError* error) {
  return Write(path, pixels, width, height, PngChannels::kIndexed, error);
}

}  // namespace pc
