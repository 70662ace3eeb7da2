// PCX files from colour numbers: the header with the colour map, then every
// pixel row as four plane lines (bit k of each colour number in plane k), each
// plane line run-length coded by itself.
#include "pictures/pcx_writer.h"

#include <algorithm>

#include "pc/machine.h"

namespace divebomb {

namespace {

constexpr uint8_t kManufacturerZsoft = 10;
constexpr uint8_t kVersionWithPalette = 5;
constexpr uint8_t kEncodingRle = 1;
constexpr uint16_t kDpi = 96;
constexpr uint8_t kFirstRunCode = 0xC0;
constexpr int kMaxRun = 63;

void PutWord(std::vector<uint8_t>& out, size_t offset, uint16_t value) {
  out[offset] = uint8_t(value & 0xFF);
  out[offset + 1] = uint8_t(value >> 8);
}

void EncodeLine(const std::vector<uint8_t>& line, std::vector<uint8_t>& out) {
  size_t i = 0;
  while (i < line.size()) {
    const uint8_t b = line[i];
    size_t n = 1;
    while (i + n < line.size() && line[i + n] == b && n < size_t(kMaxRun)) ++n;
    if (n > 1 || b >= kFirstRunCode) out.push_back(uint8_t(kFirstRunCode + n));
    out.push_back(b);
    i += n;
  }
}

}  // namespace

std::vector<uint8_t> EncodePcx(const PcxPicture& p) {
  if (p.width < 1 || p.width > pc::kScreenW || p.height < 1 || p.height > pc::kScreenH ||
      p.pixels.size() != size_t(p.width) * size_t(p.height))
    return {};
  // Plane lines are a whole, even number of bytes; the padding bits are 0.
  const int bytes_per_line = ((p.width + 7) / 8 + 1) & ~1;

  std::vector<uint8_t> out(128, 0);
  out[0] = kManufacturerZsoft;
  out[1] = kVersionWithPalette;
  out[2] = kEncodingRle;
  out[3] = 1;  // bits per pixel in each plane
  PutWord(out, 4, 0);
  PutWord(out, 6, 0);
  PutWord(out, 8, uint16_t(p.width - 1));
  PutWord(out, 10, uint16_t(p.height - 1));
  PutWord(out, 12, kDpi);
  PutWord(out, 14, kDpi);
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) out[16 + 3 * i + c] = p.colormap[i][c];
  out[65] = 4;  // planes
  PutWord(out, 66, uint16_t(bytes_per_line));
  PutWord(out, 68, 1);  // colour palette
  PutWord(out, 70, uint16_t(pc::kScreenW));
  PutWord(out, 72, uint16_t(pc::kScreenH));

  std::vector<uint8_t> line(bytes_per_line);
  for (int y = 0; y < p.height; ++y) {
    const uint8_t* row = p.pixels.data() + size_t(y) * size_t(p.width);
    for (int plane = 0; plane < 4; ++plane) {
      std::fill(line.begin(), line.end(), 0);
      for (int x = 0; x < p.width; ++x)
        if (row[x] & (1 << plane)) line[x / 8] |= uint8_t(0x80 >> (x % 8));
      EncodeLine(line, out);
    }
  }
  return out;
}

PcxPicture ScreenPicture(int width, int height) {
  const pc::Machine& m = pc::machine();
  PcxPicture p;
  if (width < 0 || height < 0) return p;
  p.width = width;
  p.height = height;
  p.pixels.resize(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.pixels[size_t(y) * width + x] = uint8_t(m.Pixel(x, y));
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = pc::EgaRgb(m.vga.palette[i]);
    p.colormap[i] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
  }
  return p;
}

}  // namespace divebomb
