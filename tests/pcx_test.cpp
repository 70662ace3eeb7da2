// The PCX display: run decoding across plane lines, rows and file blocks, whole
// pictures, the palette from the colour map, and damaged or oversized files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "pictures/pcx_display.h"
#include "pictures/pcx_writer.h"
#include "pc/machine.h"
#include "pc/vga.h"
#include "test_support.h"

namespace {

using divebomb::PcxPicture;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kSentinel = 0xA5;  // what the planes hold before a picture
// Every palette register is filled with this before a picture is shown, so a display that returns
// without setting the palette leaves sixteen 63s, which no expected palette in these tests equals
// unless it is meant to be unchanged.
constexpr uint8_t kMarkerPalette = 63;

constexpr uint8_t kEgaLevels[16][3] = {
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

// The two-byte fields are little-endian: ymax 479 goes in as 0xDF, 0x01. Xmax stays 639 whatever
// bytes_per_line is, so the cases with narrow or overlong lines vary the line length alone.
Bytes Header(uint16_t bytes_per_line, uint16_t ymin, uint16_t ymax) {
  Bytes h(128, 0);
  h[0] = 10;
  h[1] = 5;
  h[2] = 1;
  h[3] = 1;
  h[6] = uint8_t(ymin);
  h[7] = uint8_t(ymin >> 8);
  h[8] = 0x7F;  // Xmax 639
  h[9] = 0x02;
  h[10] = uint8_t(ymax);
  h[11] = uint8_t(ymax >> 8);
  // Three bytes a colour from offset 16, red first; the green of colour 6 lands at 16 + 3 * 6 + 1
  // = 35.
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) h[16 + 3 * i + c] = kEgaLevels[i][c];
  h[65] = 4;
  h[66] = uint8_t(bytes_per_line);
  h[67] = uint8_t(bytes_per_line >> 8);
  return h;
}

// The first argument is taken by value, so a caller can go on using the same prefix for both the
// codes and the expected stream.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Codes for a decoded stream: runs of up to 63 equal bytes, taken across any
// plane-line boundary; single bytes above 192 as runs of one.
Bytes Rle(const Bytes& stream) {
  Bytes out;
  for (size_t i = 0; i < stream.size();) {
    // A count has six bits, so 63 is the longest run and its code byte is 192 + 63 = 255; 64 equal
    // bytes become a run of 63 and one more code.
    size_t n = 1;
    while (i + n < stream.size() && stream[i + n] == stream[i] && n < 63) ++n;
    // A lone 200 must go out as 193, 200, or it would be read as a count of 8. A lone 192 goes out
    // bare, since a count of zero stands for the byte itself here.
    if (n > 1 || stream[i] > 192) out.push_back(uint8_t(192 + n));
    out.push_back(stream[i]);
    i += n;
  }
  return out;
}

// What the planes should hold after showing `stream`: its complete plane lines
// of `bpl` bytes, each cut to the screen's 80, for at most `rows` rows.
std::array<Bytes, 4> Model(const Bytes& stream, size_t bpl, int rows) {
  std::array<Bytes, 4> planes;
  for (auto& p : planes) p.assign(pc::kPlaneSize, kSentinel);
  // An incomplete last line is not expected on the screen: 319 bytes at 80 a line give three
  // lines, and plane 3 keeps its sentinel. With bpl 0 no line is expected.
  for (size_t line = 0; bpl > 0 && (line + 1) * bpl <= stream.size(); ++line) {
    const size_t row = line / 4;
    if (int(row) >= rows) break;
    // Bytes past the 80th are dropped, but the stream still moves on by the full bpl.
    for (size_t i = 0; i < std::min<size_t>(bpl, 80); ++i)
      planes[line % 4][row * 80 + i] = stream[line * bpl + i];
  }
  return planes;
}

// The first difference between the machine's planes and the model, or "".
std::string PlanesDiffer(const pc::Machine& m, const std::array<Bytes, 4>& want) {
  // The whole plane is compared, not just the visible rows, so a write below the picture shows up
  // against the sentinel.
  for (int p = 0; p < 4; ++p)
    for (int o = 0; o < pc::kPlaneSize; ++o)
      if (m.vga.planes[p][o] != want[p][o])
        return "plane " + std::to_string(p) + " offset " + std::to_string(o) + ": " +
               std::to_string(m.vga.planes[p][o]) + " instead of " + std::to_string(want[p][o]);
  return "";
}

class PcxScreen : public ::testing::Test {
 protected:
  PcxScreen() {
    // The mode is set before the fills, because a mode set leaves its own palette and would
    // overwrite the marker.
    t.m.SetGraphicsMode();
    for (auto& p : t.m.vga.planes) p.fill(kSentinel);
    t.m.vga.palette.fill(kMarkerPalette);
    pc::outportb(pc::kSeqIndexPort, pc::kSeqMapMask);
    // Mask 3 lets writes reach planes 0 and 1 only. The 15 that ExpectDisplayReady wants must
    // therefore come from the display code, not from the state before it.
    pc::outportb(pc::kSeqDataPort, 3);
  }
  void ExpectDisplayReady() {
    EXPECT_EQ(t.m.mode, pc::VideoMode::Graphics);
    EXPECT_EQ(t.m.vga.map_mask, 15);
  }
  testing_support::TestPc t;
};

// A folder of its own as the machine's data folder, removed at the end.
struct DataFolder {
  // The process id and test name keep test runs side by side out of each other's folders. It must
  // be built inside a running test, since current_test_info() is null outside one.
  explicit DataFolder(pc::Machine& m)
      : path(std::filesystem::temp_directory_path() /
             ("pcx_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(path);
    m.data_dir = path.string();
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // a display opens it.
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(path / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::filesystem::path path;
};

// The values run from 1 to 191, all below the count bytes, so each byte is its own code and the
// result serves as both file data and decoded stream. Neighbours differ, so Rle finds no runs in
// it.
Bytes Literals(size_t n, uint8_t first = 1) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = uint8_t((first + i) % 191 + 1);
  return b;
}

// Codes and stream are both written out by hand, so the expected result does not depend on Rle or
// on the writer.
struct RunCase {
  const char* name;
  uint16_t bpl;
  Bytes codes;   // the start of the data
  Bytes stream;  // what those codes decode to
};

std::vector<RunCase> RunCases() {
  // With data blocks of 16384 bytes, 16383 literals put the count byte 0xC3 last in the first
  // block and its value 0x55 first in the second.
  const Bytes before_block_end = Literals(16383);
  return {
      {"DataByte192AndShortRuns", 2, {192, 193, 5, 1, 0xC2, 200, 0xC1, 3}, {192, 5, 1, 200, 200, 3}},
      {"Run255Of0Is63Zeros", 80, {255, 0, 9}, Concat(Bytes(63, 0), {9})},
      {"RunAcrossAPlaneLine", 80, Concat(Literals(75), {202, 7}),
       Concat(Literals(75), Bytes(10, 7))},
      {"RunAcrossARow", 2, {1, 2, 3, 4, 5, 6, 0xC4, 9}, {1, 2, 3, 4, 5, 6, 9, 9, 9, 9}},
      {"RunOverManyShortLines", 2, {255, 3}, Bytes(63, 3)},
      {"CountByteLastInItsBlock", 80, Concat(before_block_end, {0xC3, 0x55, 0x22}),
       Concat(before_block_end, {0x55, 0x55, 0x55, 0x22})},
  };
}

TEST_F(PcxScreen, DecodesRunsAsTheStreamCutIntoPlaneLines) {
  for (const RunCase& c : RunCases()) {
    SCOPED_TRACE(c.name);
    for (auto& p : t.m.vga.planes) p.fill(kSentinel);
    // Rows enough for the codes, the rest of the last row filled with 0x11.
    const size_t row_bytes = 4u * c.bpl;
    // Rounded up so that every byte of the stream falls in a complete line: 6 bytes at 2 a line, 8
    // a row, give one row and 2 filler bytes.
    const int rows = int((c.stream.size() + row_bytes - 1) / row_bytes);
    const Bytes filler(rows * row_bytes - c.stream.size(), 0x11);
    const Bytes file = Concat(Concat(Header(c.bpl, 0, uint16_t(rows - 1)), c.codes), Rle(filler));
    divebomb::ShowPcxBytes(file);
    EXPECT_EQ(PlanesDiffer(t.m, Model(Concat(c.stream, filler), c.bpl, rows)), "");
    ExpectDisplayReady();
  }
}

TEST_F(PcxScreen, ReadsTheDataInWholeBlocks) {
  const Bytes file = Concat(Header(80, 0, 479), Literals(40000));
  std::vector<size_t> asked;
  size_t pos = 0;
  divebomb::ShowPcxFrom([&](uint8_t* dest, size_t n) {
    asked.push_back(n);
    // The callback acts like a file: a short count near the end, then 0. After the header the
    // 40000 bytes come as 16384, 16384 and 7232, and the picture's 480 rows are never filled.
    const size_t part = std::min(n, file.size() - pos);
    std::copy_n(file.begin() + long(pos), part, dest);
    pos += part;
    return part;
  });
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], 128u);
  EXPECT_EQ(asked[1], 16384u);
  EXPECT_LE(asked.size(), 6u);  // the header, three blocks, the end
}

// One byte a pixel, holding a colour number from 0 to 15. A picture one row high has no upper
// half, so it is all bands.
PcxPicture TestPicture(int w, int h) {
  PcxPicture p;
  p.width = w;
  p.height = h;
  p.pixels.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      // Noise above, wide bands below: literal bytes of every value and long runs.
      p.pixels[size_t(y) * w + x] =
          uint8_t(y < h / 2 ? ((x * 7) ^ (y * 3) ^ (x / 9)) & 15 : (x / 40 + y / 60) & 15);
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < 3; ++c) p.colormap[i][c] = kEgaLevels[i][c];
  return p;
}

TEST_F(PcxScreen, ShowsAFullScreenPictureFromItsFile) {
  DataFolder folder(t.m);
  const PcxPicture pic = TestPicture(640, 480);
  const Bytes file = divebomb::EncodePcx(pic);
  ASSERT_FALSE(file.empty());
  folder.Write("full.pcx", file);
  divebomb::ShowPcx("full.pcx");
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) wrong += t.m.Pixel(x, y) != pic.pixels[y * 640 + x];
  EXPECT_EQ(wrong, 0);
  // The last row sits at 80 * 479; nothing goes below it.
  for (int p = 0; p < 4; ++p) {
    // The bottom right byte is colour (15 + 7) & 15 = 6, so planes 1 and 2 hold 0xFF there and
    // planes 0 and 3 hold 0. None can be mistaken for the sentinel.
    EXPECT_NE(t.m.vga.planes[p][80 * 479 + 79], kSentinel);
    EXPECT_EQ(t.m.vga.planes[p][80 * 480], kSentinel);
  }
  ExpectDisplayReady();
}

TEST_F(PcxScreen, NarrowLinesWriteTheLeftPartOfEachRow) {
  const Bytes stream = Literals(480 * 4 * 40);
  divebomb::ShowPcxBytes(Concat(Header(40, 0, 479), Rle(stream)));
  EXPECT_EQ(PlanesDiffer(t.m, Model(stream, 40, 480)), "");
  EXPECT_EQ(t.m.vga.planes[2][80 * 100 + 39], stream[(100 * 4 + 2) * 40 + 39]);
  EXPECT_EQ(t.m.vga.planes[2][80 * 100 + 40], kSentinel);
}

TEST_F(PcxScreen, ColourMapSetsThePaletteFromTheTopTwoBits) {
  // A level's high bit goes to register bits 2, 1, 0 for red, green, blue and its low bit to bits
  // 5, 4, 3. Levels 0 1 1 give 16 + 8 = 24, and levels 2 2 3 give 4 + 2 + 1 + 8 = 15.
  struct Case {
    const char* name;
    std::array<std::array<uint8_t, 3>, 16> map;
    std::array<uint8_t, 16> registers;
  };
  std::array<std::array<uint8_t, 3>, 16> ega{}, edges{};
  for (int i = 0; i < 16; ++i) ega[i] = {kEgaLevels[i][0], kEgaLevels[i][1], kEgaLevels[i][2]};
  // Each level's lowest and highest byte: 0/63, 64/127, 128/191, 192/255.
  edges[0] = {63, 64, 127};    // levels 0 1 1
  edges[1] = {128, 191, 192};  // levels 2 2 3
  edges[2] = {255, 0, 0};      // full red
  edges[3] = {192, 192, 0};    // yellow
  const Case cases[] = {
      {"StandardEgaGivesTheDefaults", ega, pc::kDefaultPalette},
      {"LevelEdges", edges, {24, 15, 36, 54, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.m.vga.palette.fill(kMarkerPalette);
    // No data follows this header, so the palette has to be set even when the picture has no rows
    // to show.
    Bytes h = Header(80, 0, 479);
    for (int i = 0; i < 16; ++i)
      for (int k = 0; k < 3; ++k) h[16 + 3 * i + k] = c.map[i][k];
    divebomb::ShowPcxBytes(h);
    EXPECT_EQ(t.m.vga.palette, c.registers);
    EXPECT_EQ(t.host.EventsOf("palette").size() % 16, 0u);
  }
}

TEST_F(PcxScreen, WriterAndDisplayAgreeOnEverySize) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {9, 3}, {203, 67}, {640, 1}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    for (auto& p : t.m.vga.planes) p.fill(0);
    const PcxPicture pic = TestPicture(w, h);
    divebomb::ShowPcxBytes(divebomb::EncodePcx(pic));
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) wrong += t.m.Pixel(x, y) != pic.pixels[y * w + x];
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PcxWriter, WritesTheStandardHeaderAndRefusesBadSizes) {
  testing_support::TestPc t;
  const Bytes f = divebomb::EncodePcx(TestPicture(640, 480));
  ASSERT_GE(f.size(), 128u);
  // Reads a little-endian word: 0x7F and 0x02 at offset 8 make 639.
  auto word = [&](int o) { return f[o] | f[o + 1] << 8; };
  EXPECT_EQ(f[0], 10);
  EXPECT_EQ(f[1], 5);
  EXPECT_EQ(f[2], 1);
  EXPECT_EQ(f[3], 1);
  EXPECT_EQ(word(4), 0);
  EXPECT_EQ(word(6), 0);
  EXPECT_EQ(word(8), 639);
  EXPECT_EQ(word(10), 479);
  EXPECT_EQ(f[65], 4);
  EXPECT_EQ(word(66), 80);
  EXPECT_EQ(word(68), 1);
  EXPECT_EQ(f[16 + 3 * 6 + 1], 85);  // brown's green
  // Odd widths get even plane lines.
  EXPECT_EQ(divebomb::EncodePcx(TestPicture(9, 3))[66], 2);
  // 17 pixels need three bytes, rounded up to four; 9 pixels need two, which is even already.
  EXPECT_EQ(divebomb::EncodePcx(TestPicture(17, 3))[66], 4);
  // A refusal is an empty result. This picture has 99 pixels for 10 x 10; the next two have
  // matching pixel counts, so only the width 641 or the height 481 can be the reason.
  PcxPicture bad = TestPicture(10, 10);
  bad.pixels.pop_back();
  EXPECT_TRUE(divebomb::EncodePcx(bad).empty());
  EXPECT_TRUE(divebomb::EncodePcx(PcxPicture{641, 1, Bytes(641), {}}).empty());
  EXPECT_TRUE(divebomb::EncodePcx(PcxPicture{1, 481, Bytes(481), {}}).empty());
  EXPECT_TRUE(divebomb::EncodePcx(PcxPicture{}).empty());
}

TEST(PcxWriter, CodesEachPlaneLineAloneAndEscapesHighBytes) {
  testing_support::TestPc t;
  PcxPicture p;
  p.width = 16;
  p.height = 1;
  // Plane 0 line: 0xFF 0xFF (a run), plane 1: 0xC0 0x00, planes 2, 3: zeros.
  p.pixels = Bytes(16, 1);
  p.pixels[0] = p.pixels[1] = 3;
  const Bytes f = divebomb::EncodePcx(p);
  const Bytes data(f.begin() + 128, f.end());
  // Plane 1 ends in a zero and planes 2 and 3 are all zeros, yet the five are not joined into one
  // run, because each line is coded alone. The writer escapes 0xC0 as a run of one, where Rle
  // leaves it bare; both forms decode alike.
  EXPECT_EQ(data, (Bytes{0xC2, 0xFF, 0xC1, 0xC0, 0x00, 0xC2, 0x00, 0xC2, 0x00}));
}

struct BadFile {
  const char* name;
  std::optional<Bytes> file;  // nullopt: no such file
  bool sets_palette;
  Bytes shown;  // the decoded stream the screen should show
  uint16_t bpl;
  int rows;
};

std::vector<BadFile> BadFiles() {
  std::vector<BadFile> v;
  v.push_back({"Missing", std::nullopt, false, {}, 80, 0});
  const Bytes header = Header(80, 0, 479);
  // The 100 bytes already contain the whole colour map, but a header short of 128 bytes must leave
  // the palette as it was.
  v.push_back({"ShorterThanItsHeader", Bytes(header.begin(), header.begin() + 100), false, {}, 80,
               0});
  v.push_back({"HeaderOnly", Header(80, 0, 479), true, {}, 80, 480});
  {
    // Ends 100 bytes into its second block: the rest of the first block must
    // not be decoded a second time.
    const Bytes stream = Concat(Bytes(16384, 0x11), Bytes(100, 0x22));
    Bytes codes;
    // Rle would shrink this stream to a few hundred bytes, well inside one block. One code per
    // byte makes the data really reach 100 bytes into the second.
    for (uint8_t b : stream) codes.push_back(b);  // all literal: 16484 data bytes
    v.push_back({"EndsEarlyInItsSecondBlock", Concat(Header(80, 0, 479), codes), true, stream, 80,
                 480});
  }
  {
    // One byte short of four lines. If the final count were given some made-up value, the fourth
    // line would be completed and plane 3 would no longer hold the sentinel.
    const Bytes stream = Literals(319);
    v.push_back({"EndsOnACountByte", Concat(Concat(Header(80, 0, 479), stream), {0xC5}), true,
                 stream, 80, 480});
  }
  v.push_back({"BytesPerLineZero", Concat(Header(0, 0, 479), Rle(Bytes(5000, 7))), true, {}, 0,
               480});
  {
    const Bytes stream = Literals(5 * 4 * 100);
    v.push_back({"BytesPerLineAbove80", Concat(Header(100, 0, 4), Rle(stream)), true, stream, 100,
                 5});
  }
  {
    Bytes stream;
    // Each resize fills only the new bytes, so line n holds the value n + 1. The first four lines
    // make row 0 and the fifth goes to plane 0 of row 1, each cut to 80 bytes.
    for (int line = 0; line < 5; ++line) stream.resize(stream.size() + 65535, uint8_t(line + 1));
    v.push_back({"BytesPerLineTooLargeForAnyBuffer", Concat(Header(65535, 0, 479), Rle(stream)),
                 true, stream, 65535, 480});
  }
  {
    const Bytes stream = Literals(1000 * 4 * 80);
    v.push_back({"MoreRowsThanTheScreen", Concat(Header(80, 0, 999), Rle(stream)), true, stream,
                 80, 480});
  }
  {
    const Bytes stream = Literals(600 * 4 * 80);
    // The row count 5 - 10 + 1 is -4, which is 65532 as an unsigned 16-bit number, so the screen's
    // 480 rows are the limit. In the next case 9 - 10 + 1 is 0, and no row is shown.
    v.push_back({"YmaxBelowYmin", Concat(Header(80, 10, 5), Rle(stream)), true, stream, 80, 480});
    v.push_back({"YmaxJustBelowYmin", Concat(Header(80, 10, 9), Rle(stream)), true, {}, 80, 0});
  }
  return v;
}

TEST_F(PcxScreen, DamagedFilesEndInBoundsAndLeaveTheDisplayReady) {
  DataFolder folder(t.m);
  for (const BadFile& c : BadFiles()) {
    SCOPED_TRACE(c.name);
    for (auto& p : t.m.vga.planes) p.fill(kSentinel);
    t.m.vga.palette.fill(kMarkerPalette);
    // Only the data port is written, so this relies on the sequencer index still selecting the map
    // mask.
    pc::outportb(pc::kSeqDataPort, 5);
    // Clears away the file of the case before, so that a case without a file really finds none.
    std::filesystem::remove(folder.path / "bad.pcx");
    if (c.file) folder.Write("bad.pcx", *c.file);
    divebomb::ShowPcx("bad.pcx");
    EXPECT_EQ(PlanesDiffer(t.m, Model(c.shown, c.bpl, c.rows)), "");
    std::array<uint8_t, 16> unchanged;
    unchanged.fill(kMarkerPalette);
    // The headers carry the standard colours, so a palette that was set equals the default one.
    EXPECT_EQ(t.m.vga.palette, c.sets_palette ? pc::kDefaultPalette : unchanged);
    ExpectDisplayReady();
  }
}

}  // namespace
