// PCX pictures decoded into the planes: a byte of 192 or less is data, a byte
// of 193-255 repeats the next byte (its value - 192) times; the decoded stream
// is cut into plane lines by count, so runs may cross plane lines and rows.
#include "pictures/pcx_display.h"

#include <algorithm>
#include <cstring>

#include "pc/dos.h"
#include "pc/ega_palette.h"
#include "pc/machine.h"
#include "pc/vga.h"

namespace divebomb {

std::array<uint8_t, kPcxHeaderSize> PcxHeader{};
std::array<uint8_t, kReadBufferSize> ReadBuffer{};
std::array<uint8_t, kLineBufferSize> LineBuffer{};

namespace {

constexpr size_t kColormapOffset = 16;
constexpr size_t kYminOffset = 6;
constexpr size_t kYmaxOffset = 10;
constexpr size_t kBytesPerLineOffset = 66;
constexpr uint8_t kLastDataByte = 192;

uint16_t HeaderWord(size_t offset) {
  return uint16_t(PcxHeader[offset] | PcxHeader[offset + 1] << 8);
}

// Reads until n bytes have come or the source has no more.
size_t ReadFully(const PcxSource& source, uint8_t* dest, size_t n) {
  size_t got = 0;
  while (got < n) {
    const size_t part = source(dest + got, n - got);
    if (part == 0) break;
    got += std::min(part, n - got);
  }
  return got;
}

void SetMapMask(uint8_t planes) {
  pc::outportb(pc::kSeqIndexPort, pc::kSeqMapMask);
  pc::outportb(pc::kSeqDataPort, planes);
}

// The decoder of one picture's data. Only the first 80 bytes of a plane line
// are kept and written; the rest are counted and dropped, so no header can make
// it write outside LineBuffer or past the screen's last row.
class PlaneWriter {
 public:
  PlaneWriter(uint16_t bytes_per_line, int rows)
      : bytes_per_line_(bytes_per_line),
        shown_(std::min<size_t>(bytes_per_line, kLineBufferSize)),
        rows_(rows) {}

  bool Done() const { return rows_done_ >= rows_; }

  // `count` copies of `value` appended to the decoded stream.
  void Put(uint8_t value, size_t count) {
    while (count > 0 && !Done()) {
      const size_t take = std::min(count, size_t(bytes_per_line_) - line_pos_);
      if (line_pos_ < shown_) {
        const size_t end = std::min(line_pos_ + take, shown_);
        std::memset(LineBuffer.data() + line_pos_, value, end - line_pos_);
      }
      line_pos_ += take;
      count -= take;
      if (line_pos_ == bytes_per_line_) FlushPlaneLine();
    }
  }

 private:
  // The complete plane line goes to its plane of the current row; after plane
  // 3 the next row begins 80 bytes further on, whatever the line's length.
  void FlushPlaneLine() {
    SetMapMask(uint8_t(1 << plane_));
    pc::writevideo(uint32_t(rows_done_) * pc::kPlaneBytesPerRow,
                   std::span<const uint8_t>(LineBuffer.data(), shown_));
    line_pos_ = 0;
    if (++plane_ == 4) {
      plane_ = 0;
      ++rows_done_;
    }
  }

  const uint16_t bytes_per_line_;
  const size_t shown_;
  const int rows_;
  size_t line_pos_ = 0;
  int plane_ = 0;
  int rows_done_ = 0;
};

void DecodeAndDisplay(const PcxSource& source) {
  const uint16_t bytes_per_line = HeaderWord(kBytesPerLineOffset);
  // The row count wraps as a 16-bit number; the screen shows at most 480 rows.
  const uint16_t line_count = uint16_t(HeaderWord(kYmaxOffset) - HeaderWord(kYminOffset) + 1);
  const int rows = std::min<int>(line_count, pc::kScreenH);

  SetPcxPalette();
  if (bytes_per_line == 0) return;  // no plane line could ever be complete

  PlaneWriter out(bytes_per_line, rows);
  size_t buf_pos = 0, buf_len = 0;
  // The next byte of the data, refilling ReadBuffer block by block; false at
  // the end of the data, so nothing left in the buffer from an earlier block is
  // ever decoded.
  auto next = [&](uint8_t& b) {
    if (buf_pos >= buf_len) {
      buf_len = ReadFully(source, ReadBuffer.data(), kReadBufferSize);
      buf_pos = 0;
      if (buf_len == 0) return false;
    }
    b = ReadBuffer[buf_pos++];
    return true;
  };

  uint8_t code = 0, value = 0;
  while (!out.Done() && next(code)) {
    if (code <= kLastDataByte) {
      out.Put(code, 1);
    } else {
      if (!next(value)) break;  // a count with no byte to repeat
      out.Put(value, code - kLastDataByte);
    }
  }
}

}  // namespace

void SetPcxPalette() {
  for (int i = 0; i < 16; ++i) {
    const uint8_t* rgb = PcxHeader.data() + kColormapOffset + 3 * i;
    pc::SetPaletteReg(uint8_t(i), rgb[0] / 64, rgb[1] / 64, rgb[2] / 64);
  }
}

void ShowPcxFrom(const PcxSource& source) {
  PcxHeader.fill(0);
  if (ReadFully(source, PcxHeader.data(), kPcxHeaderSize) == kPcxHeaderSize)
    DecodeAndDisplay(source);
  SetMapMask(15);
}

void ShowPcx(std::string_view file_name) {
  pc::DosFile file;
  if (!file.Open(file_name)) {
    SetMapMask(15);
    return;
  }
  ShowPcxFrom([&file](uint8_t* dest, size_t n) { return file.Read(dest, n); });
  file.Close();
}

void ShowPcxBytes(std::span<const uint8_t> file) {
  size_t pos = 0;
  ShowPcxFrom([&](uint8_t* dest, size_t n) {
    const size_t part = std::min(n, file.size() - pos);
    if (part > 0) std::memcpy(dest, file.data() + pos, part);
    pos += part;
    return part;
  });
}

}  // namespace divebomb
