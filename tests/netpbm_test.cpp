// Netpbm as a second reader and writer of 16-colour planar PCX files: the
// display shows ppmtopcx's files as pcxtoppm reads them, and pcxtoppm reads
// the files of our writer, physics.pcx among them, as the display shows them.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "pictures/pcx_display.h"
#include "pictures/pcx_writer.h"
#include "pc/machine.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Pixels go row by row from the top, with no padding between rows. Width 0 marks a picture that
// could not be read.
struct Ppm {
  int width = 0, height = 0;
  std::vector<Rgb> px;
  Rgb At(int x, int y) const { return px[size_t(y) * width + x]; }
};

// The shell looks for both tools and gives 0 when it finds the two of them.
bool HaveNetpbm() {
  return std::system("command -v ppmtopcx >/dev/null 2>&1 && command -v pcxtoppm >/dev/null 2>&1") ==
         0;
}

// Without the tools the test is skipped on a developer's machine and fails in
// continuous integration, which installs them.
#define REQUIRE_NETPBM()                                                       \
  do {                                                                         \
    if (!HaveNetpbm()) {                                                       \
      if (std::getenv("CI")) FAIL() << "netpbm (ppmtopcx, pcxtoppm) missing";  \
      GTEST_SKIP() << "netpbm (ppmtopcx, pcxtoppm) not on PATH";               \
    }                                                                          \
  } while (0)

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a command is run on it.
void WriteFile(const fs::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// A file that cannot be opened gives no bytes, which ReadPpm then turns into width 0.
Bytes ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Writes the binary form, P6, with maxval 255, so each channel takes one byte.
void WritePpm(const fs::path& p, const Ppm& img) {
  std::ostringstream head;
  head << "P6\n" << img.width << ' ' << img.height << "\n255\n";
  const std::string text = head.str();
  Bytes b(text.begin(), text.end());
  for (const Rgb& c : img.px) b.insert(b.end(), {c.r, c.g, c.b});
  WriteFile(p, b);
}

// A binary PPM with maxval 255; width 0 when it is anything else.
Ppm ReadPpm(const fs::path& p) {
  const Bytes b = ReadFile(p);
  size_t i = 0;
  // Skips blanks and comments in the header. A comment runs from '#' up to its newline, which the
  // next turn of the loop then takes as a blank.
  auto skip_space = [&] {
    while (i < b.size() && (std::isspace(b[i]) || b[i] == '#')) {
      if (b[i] == '#')
        while (i < b.size() && b[i] != '\n') ++i;
      else
        ++i;
    }
  };
  // Gives 0 when no digit follows, so a header without its maxval is refused below.
  auto number = [&] {
    skip_space();
    int n = 0;
    while (i < b.size() && std::isdigit(b[i])) n = n * 10 + (b[i++] - '0');
    return n;
  };
  Ppm img;
  if (b.size() < 2 || b[0] != 'P' || b[1] != '6') return img;
  i = 2;
  // The three initialisers run from left to right, which is the order of the numbers in the
  // header.
  const int w = number(), h = number(), maxval = number();
  ++i;  // the one whitespace byte before the pixels
  // A file with too few pixel bytes is refused as a whole: 203 by 67 needs 40803 bytes after the
  // header. Width and height are set after this check, so a refused file keeps width 0.
  if (maxval != 255 || b.size() < i + size_t(w) * h * 3) return img;
  img.width = w;
  img.height = h;
  for (size_t k = 0; k < size_t(w) * h; ++k, i += 3) img.px.push_back({b[i], b[i + 1], b[i + 2]});
  return img;
}

// The colour of each pixel as the display shows the file: colour numbers from
// the planes, turned into colours by the file's own colour map.
Ppm AsDisplayed(pc::Machine& m, const Bytes& file, int width, int height) {
  m.SetGraphicsMode();
  // This must come before the loop, which takes the colour map from PcxHeader, the header of the
  // file being shown.
  divebomb::ShowPcxBytes(file);
  Ppm img{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The map begins at byte 16 of the header with three bytes to a colour, so colour 5 is at
      // bytes 31 to 33. Comparing colours and not numbers lets two programs number the same
      // colours differently.
      const uint8_t* c = divebomb::PcxHeader.data() + 16 + 3 * m.Pixel(x, y);
      img.px.push_back({c[0], c[1], c[2]});
    }
  return img;
}

// Counts the pixels that differ, or gives -1 when the sizes do. A picture that failed to read
// therefore does not count as equal to a real one.
int Differences(const Ppm& a, const Ppm& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += !(a.px[i] == b.px[i]);
  return n;
}

// Gives each test its own emulated machine and a scratch directory, removed with its files when
// the test ends.
class Netpbm : public ::testing::Test {
 protected:
  // The process number and the test's name make the directory's name, so tests running at the same
  // time do not overwrite each other's in.pcx or ours.pcx.
  Netpbm()
      : dir(fs::temp_directory_path() /
            ("netpbm_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(dir);
  }
  ~Netpbm() override { fs::remove_all(dir); }
  // Commands run inside the scratch directory and can use bare file names. The result is 0 when
  // both the cd and the command succeed.
  int Run(const std::string& command) {
    return std::system(("cd '" + dir.string() + "' && " + command).c_str());
  }
  testing_support::TestPc t;
  fs::path dir;
};

TEST_F(Netpbm, DisplayShowsPpmtopcxFilesAsPcxtoppmReadsThem) {
  REQUIRE_NETPBM();
  struct Case {
    int width, height, colours;
  };
  // The second width is not a multiple of 8: 203 pixels need 26 bytes per plane row, with three
  // bits used in the last. No case has more than the 16 colours that four planes can hold.
  for (const Case& c : {Case{640, 480, 16}, Case{203, 67, 5}, Case{8, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Ppm in{c.width, c.height, {}};
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // A pattern of slanting patches with some noise, so runs of equal bytes are mixed with
        // changes. At x 10, y 12 it gives 1 + 2 + 0 = 3, the colour 51, 216, 201.
        const int k = (x / 7 + y / 5 + (x * y) % 3) % c.colours;
        in.px.push_back({uint8_t(k * 17), uint8_t(255 - k * 13), uint8_t(k * 67 % 256)});
      }
    WritePpm(dir / "in.ppm", in);
    // Four planes are asked for outright, as the cases with 5 and 2 colours could be stored in
    // fewer.
    ASSERT_EQ(Run("ppmtopcx -planes=4 in.ppm > in.pcx 2>/dev/null"), 0);
    ASSERT_EQ(Run("pcxtoppm in.pcx > back.ppm 2>/dev/null"), 0);
    const Bytes pcx = ReadFile(dir / "in.pcx");
    // The header is 128 bytes, so the two bytes checked next exist and picture data follows them.
    ASSERT_GT(pcx.size(), 128u);
    ASSERT_EQ(pcx[65], 4);  // four planes, one bit each
    ASSERT_EQ(pcx[3], 1);
    const Ppm back = ReadPpm(dir / "back.ppm");
    // The round trip through Netpbm must lose nothing first; after that, a difference in the next
    // check comes from the display.
    ASSERT_EQ(Differences(back, in), 0);
    EXPECT_EQ(Differences(AsDisplayed(t.m, pcx, c.width, c.height), back), 0);
  }
}

TEST_F(Netpbm, PcxtoppmReadsOurFilesAsTheDisplayShowsThem) {
  REQUIRE_NETPBM();
  struct Named {
    std::string name;
    Bytes file;
    int width, height;
  };
  std::vector<Named> files;
  const fs::path physics = fs::path(testing_support::TestPc::DataDir()) / "physics.pcx";
  ASSERT_TRUE(fs::exists(physics)) << physics;
  files.push_back({"physics.pcx", ReadFile(physics), 640, 480});
  // Nine pixels by one row is the smallest case: each plane needs a second byte for a single
  // pixel.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{640, 480}, {203, 67}, {9, 1}}) {
    divebomb::PcxPicture p;
    p.width = w;
    p.height = h;
    // Colour numbers stay within 0 to 15: at x 10, y 7 the sum is 16 + 7 = 23, which gives 7.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.pixels.push_back(uint8_t((x * 5 / 3 + y * y / 7) % 16));
    // The sixteen colours all differ, so a wrong colour number shows as a wrong colour. The last
    // one is 243, 65, 225, and no channel overflows its byte.
    for (int i = 0; i < 16; ++i) p.colormap[i] = {uint8_t(i * 16 + 3), uint8_t(200 - i * 9), uint8_t(i * i)};
    files.push_back({std::to_string(w) + "x" + std::to_string(h), divebomb::EncodePcx(p), w, h});
  }
  for (const Named& f : files) {
    SCOPED_TRACE(f.name);
    // The same two names serve each file in turn; both are emptied when written again, so nothing
    // of the file before remains.
    WriteFile(dir / "ours.pcx", f.file);
    ASSERT_EQ(Run("pcxtoppm ours.pcx > ours.ppm 2>/dev/null"), 0);
    const Ppm theirs = ReadPpm(dir / "ours.ppm");
    // Stops at a picture that could not be read, whose width is 0, before the pixels are compared.
    ASSERT_EQ(theirs.width, f.width);
    EXPECT_EQ(Differences(theirs, AsDisplayed(t.m, f.file, f.width, f.height)), 0);
  }
}

}  // namespace
