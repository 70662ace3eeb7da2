// PNG output through libpng, encoded into memory and then written whole by
// the file writer, so a full disk never leaves a PNG without its end.
#include "hosts/common/png_writer.h"

#include <png.h>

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

// The rows into png, which libpng's errors leave by longjmp: nothing here
// changes after setjmp.
bool Encode(png_structp png, png_infop info, const uint32_t* pixels, int width, int height, int n,
            png_byte* row) {
  // An error in any libpng call below returns here with a nonzero value. The row buffer belongs to
  // PngBytes, so the jump skips no destructor of it.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, n == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    FillRow(pixels + size_t(y) * width, width, n, row);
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
    const int n = channels == PngChannels::kRgba ? 4 : 3;
    std::vector<png_byte> row(size_t(width) * n);
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    // A failed encoding may already have appended some bytes; they are dropped so that empty keeps
    // meaning failure.
    if (!Encode(png, info, pixels, width, height, n, row.data())) out.clear();
  }
  // Reached on success and failure alike; it accepts null structs, as when one of the two
  // creations failed.
  png_destroy_write_struct(&png, &info);
  return out;
}

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, WriteError* error) {
  return Write(path, pixels, width, height, PngChannels::kRgb, error);
}

bool WritePngRgba(const std::string& path, const uint32_t* pixels, int width, int height, WriteError* error) {
  return Write(path, pixels, width, height, PngChannels::kRgba, error);
}

}  // namespace pc
