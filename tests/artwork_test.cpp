// The bombing run's artwork as built beside the executables: every file is one
// whole image block, sprite pairs mask correctly, pictures fit their places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pc/colors.h"
#include "pc/graph.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no exception, so callers must check the
// size or Picture::whole.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// An image block read by its documented layout: width - 1 and height - 1 as
// little-endian words, then the rows from the top, two pixels a byte, high
// nibble left, each row a whole number of bytes.
struct Picture {
  int w = 0, h = 0;
  bool whole = false;  // the file holds exactly the block its header claims
  std::vector<uint8_t> bytes;
  // The row stride is (w + 1) / 2 bytes, which rounds an odd width up. For w = 21 a row takes 11
  // bytes, so At(3, 2) reads byte 4 + 22 + 1 = 27 and, x being odd, its low nibble. Nothing checks
  // the bounds here: call it only on a picture that is whole, with x and y inside it.
  int At(int x, int y) const {
    const uint8_t b = bytes[4 + size_t(y) * ((w + 1) / 2) + x / 2];
    return x % 2 ? b & 15 : b >> 4;
  }
  int Count(int colour) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += At(x, y) == colour;
    return n;
  }
};

// With fewer than four bytes the size stays 0 x 0 and whole stays false. Otherwise the header's
// words are one less than the size: 20 and 20 mean 21 x 21, and the file must then hold 4 + 11 *
// 21 = 235 bytes.
Picture Load(const std::string& name) {
  Picture p;
  p.bytes = ReadBytes(fs::path(testing_support::TestPc::DataDir()) / name);
  if (p.bytes.size() >= 4) {
    p.w = (p.bytes[0] | p.bytes[1] << 8) + 1;
    p.h = (p.bytes[2] | p.bytes[3] << 8) + 1;
    p.whole = p.bytes.size() == 4 + size_t((p.w + 1) / 2) * p.h;
  }
  return p;
}

// The block test and the tool's reproducibility test both walk this list, so a new artwork file
// gets those checks only once it is named here.
const char* const kFiles[] = {"airplane.and", "airplane.xor", "bomb.and",   "bomb.xor",
                              "airplan2.and", "airplan2.xor", "youwon.pxe", "youlost.pxe",
                              "airplan3.and", "airplan3.xor", "cloud.pxe",  "target.pxe"};

struct SpriteCase {
  const char* base;
  int area_w, area_h;  // the area a sprite of this image saves
  int min_cover;       // pixels it must at least cover to be seen
};
const SpriteCase kSprites[] = {
    {"airplane", 36, 38, 150}, {"airplan2", 36, 38, 150}, {"airplan3", 36, 38, 150}, {"bomb", 21, 21, 30}};

struct PictureCase {
  const char* name;
  int max_w, max_h;
};
const PictureCase kPictures[] = {
    {"youwon.pxe", 90, 60}, {"youlost.pxe", 90, 60}, {"cloud.pxe", 80, 40}, {"target.pxe", 41, 42}};

// A machine in graphics mode with the sky painted, as the run starts.
struct SkyScreen {
  // The member pc is constructed before this body runs, so the machine exists by the time
  // initgraph and bar draw on it.
  SkyScreen() {
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::setfillstyle(pc::SOLID_FILL, pc::CYAN);
    pc::bar(0, 0, 639, 479);
  }
  testing_support::TestPc pc;
};

// The size is checked twice, by the layout written out here and by the device's own imagesize.
// Drawing the block and reading it back then shows that At and putimage agree on the order of rows
// and nibbles.
TEST(Artwork, EveryFileIsOneWholeBlockThatTheDeviceDrawsAsRead) {
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    const Picture p = Load(name);
    ASSERT_GE(p.bytes.size(), 4u) << "missing or empty";
    ASSERT_GE(p.w, 1);
    ASSERT_GE(p.h, 1);
    EXPECT_EQ(p.bytes.size(), 4 + size_t((p.w + 1) / 2) * p.h);
    EXPECT_EQ(p.bytes.size(), pc::imagesize(0, 0, p.w - 1, p.h - 1));
    // The size expectations above do not stop the test, and At would read past the end of a short
    // file.
    if (!p.whole) continue;
    SkyScreen screen;
    pc::putimage(0, 0, p.bytes, pc::COPY_PUT);
    int differ = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) differ += pc::getpixel(x, y) != p.At(x, y);
    EXPECT_EQ(differ, 0);
  }
}

// AND with 15 keeps a background pixel and XOR with 0 leaves it so; AND with 0 clears it and XOR
// then stores the image's colour. Mask 15 must therefore pair with image 0, and mask 0 with a
// nonzero image pixel. It follows that a sprite cannot contain colour 0 where it covers the
// background.
TEST(Artwork, SpritePairsFollowTheMaskingRule) {
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.base);
    const Picture mask = Load(std::string(c.base) + ".and");
    const Picture image = Load(std::string(c.base) + ".xor");
    ASSERT_TRUE(mask.whole);
    ASSERT_TRUE(image.whole);
    ASSERT_EQ(mask.w, image.w);
    ASSERT_EQ(mask.h, image.h);
    EXPECT_LE(mask.w, c.area_w);
    EXPECT_LE(mask.h, c.area_h);
    int cover = 0, bad_mask = 0, mismatched = 0;
    for (int y = 0; y < mask.h; ++y)
      for (int x = 0; x < mask.w; ++x) {
        const int m = mask.At(x, y), i = image.At(x, y);
        bad_mask += m != 0 && m != 15;
        // Both sides are truth values, so this counts a transparent pixel that has a colour as
        // well as a covered pixel that has none.
        mismatched += (m == 15) != (i == 0);
        cover += m == 0;
      }
    EXPECT_EQ(bad_mask, 0) << "mask pixels other than 0 and 15";
    EXPECT_EQ(mismatched, 0) << "mask 15 must go with image 0 and only with it";
    EXPECT_GE(cover, c.min_cover);
    EXPECT_EQ(image.Count(9), 0) << "colour 9 flickers as the explosion";
  }
}

TEST(Artwork, SpriteOverTheSkyShowsItsImageAndLeavesTheSkyElsewhere) {
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.base);
    const Picture mask = Load(std::string(c.base) + ".and");
    const Picture image = Load(std::string(c.base) + ".xor");
    ASSERT_TRUE(mask.whole);
    ASSERT_TRUE(image.whole);
    ASSERT_EQ(mask.w, image.w);
    ASSERT_EQ(mask.h, image.h);
    SkyScreen screen;
    // The mask has to go first. Over sky colour 3 a covered pixel of colour 4 becomes 3 & 0 = 0,
    // then 0 ^ 4 = 4; in the reverse order the mask would wipe the image out again.
    pc::putimage(100, 100, mask.bytes, pc::AND_PUT);
    pc::putimage(100, 100, image.bytes, pc::XOR_PUT);
    int wrong = 0;
    // The scan covers the whole saved area, which may be larger than the image, so a pixel drawn
    // beyond the image's edge counts as wrong too.
    for (int y = 0; y < c.area_h; ++y)
      for (int x = 0; x < c.area_w; ++x) {
        const bool covered = x < image.w && y < image.h && mask.At(x, y) == 0;
        wrong += pc::getpixel(100 + x, 100 + y) != (covered ? image.At(x, y) : pc::CYAN);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Artwork, PicturesFitTheirPlacesAndAvoidTheRecolouredRegisters) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.name);
    const Picture p = Load(c.name);
    ASSERT_TRUE(p.whole);
    EXPECT_LE(p.w, c.max_w);
    EXPECT_LE(p.h, c.max_h);
    // 9 is the explosion's cycling colour and 11 turns red for the closing
    // prompt, while these pictures are still on the screen.
    EXPECT_EQ(p.Count(9), 0);
    EXPECT_EQ(p.Count(11), 0);
  }
}

// The border must be pure sky because the cloud is one opaque block without a mask. The width
// limit of 76 is the 100-column spacing less 24 columns of play, tighter than the 80 in kPictures.
TEST(Artwork, CloudIsWhiteOnTheSkyWithNoCorners) {
  const Picture p = Load("cloud.pxe");
  ASSERT_TRUE(p.whole);
  int edge_not_sky = 0;
  // Corner pixels are counted in both loops, which does no harm as the total is only compared with
  // 0.
  for (int x = 0; x < p.w; ++x) edge_not_sky += (p.At(x, 0) != pc::CYAN) + (p.At(x, p.h - 1) != pc::CYAN);
  for (int y = 0; y < p.h; ++y) edge_not_sky += (p.At(0, y) != pc::CYAN) + (p.At(p.w - 1, y) != pc::CYAN);
  EXPECT_EQ(edge_not_sky, 0);
  EXPECT_GT(p.Count(pc::WHITE), p.w * p.h / 4);
  // Six clouds start 100 columns apart with up to 24 columns of play: a wider
  // cloud would have its sky corner cut into the next one.
  EXPECT_LE(p.w, 76);
}

TEST(Artwork, TargetStandsOnTheGroundAndAHitLeavesOnlyWhatSurvives) {
  const Picture p = Load("target.pxe");
  ASSERT_TRUE(p.whole);
  EXPECT_EQ(p.h, 42) << "drawn at row 417, its bottom row must be 458";
  for (int x = 0; x < p.w; ++x) EXPECT_EQ(p.At(x, 0), pc::CYAN) << "top row, column " << x;
  // Only the upper half of the side columns must be sky; lower down the target may reach the
  // picture's edge.
  for (int y = 0; y < p.h / 2; ++y) {
    EXPECT_EQ(p.At(0, y), pc::CYAN) << "left column, row " << y;
    EXPECT_EQ(p.At(p.w - 1, y), pc::CYAN) << "right column, row " << y;
  }
  int bottom_sky = 0;
  for (int x = 0; x < p.w; ++x) bottom_sky += p.At(x, p.h - 1) == pc::CYAN;
  EXPECT_LT(bottom_sky, p.w / 2) << "the target should stand on the ground, not float";

  // The hit: greys inside (474, 417)-(514, 458) turn into sky.
  SkyScreen screen;
  // The picture's top-left corner is put at the corner of the erased box, which is 41 x 42 pixels,
  // the same as the target's limits in kPictures.
  pc::putimage(474, 417, p.bytes, pc::COPY_PUT);
  int erased = 0;
  for (int y = 417; y <= 458; ++y)
    for (int x = 474; x <= 514; ++x) {
      const int c = pc::getpixel(x, y);
      if (c == pc::LIGHTGRAY || c == pc::DARKGRAY) {
        pc::putpixel(x, y, pc::CYAN);
        ++erased;
      }
    }
  EXPECT_GE(erased, 200) << "the part a hit destroys";
  // This second scan follows the picture's own size instead of the box, so a grey pixel outside
  // the box would be found here. Survivors are whatever is neither grey nor sky, and some must
  // remain for the wreck to show.
  int grey_left = 0, survivors = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const int c = pc::getpixel(474 + x, 417 + y);
      grey_left += c == pc::LIGHTGRAY || c == pc::DARKGRAY;
      survivors += c != pc::CYAN;
    }
  EXPECT_EQ(grey_left, 0);
  EXPECT_GT(survivors, 0);
}

TEST(Artwork, ResultPicturesFitTheCornerAndTellHitFromMiss) {
  const Picture won = Load("youwon.pxe"), lost = Load("youlost.pxe");
  ASSERT_TRUE(won.whole);
  ASSERT_TRUE(lost.whole);
  // At column 550 a picture 90 wide ends exactly on the last column, 550 + 90 - 1 = 639.
  EXPECT_LE(550 + won.w - 1, 639);
  EXPECT_LE(550 + lost.w - 1, 639);
  EXPECT_NE(won.bytes, lost.bytes);
  // Finds the most frequent colour. The strict comparison leaves a tie with the lower number, and
  // colour 0 takes part as the starting value.
  auto main_colour = [](const Picture& p) {
    int best = 0;
    for (int c = 1; c < 16; ++c)
      if (p.Count(c) > p.Count(best)) best = c;
    return best;
  };
  EXPECT_EQ(main_colour(won), pc::GREEN);
  EXPECT_EQ(main_colour(lost), pc::RED);
}

// The tool sits beside the files it made.
fs::path Tool() { return fs::path(testing_support::TestPc::DataDir()) / "make_sprites"; }

// Owns a fresh directory for one test run and deletes it with its contents at the end of the
// scope, also when an ASSERT returns early.
struct TempDir {
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "artwork_test.XXXXXX").string();
    // mkdtemp writes the unique name into the template itself, hence the local string. On failure
    // path stays empty, which the tests assert against and the destructor checks.
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

// Each run writes into its own new directory and is compared with the files built beside the tool,
// so both runs are also equal to each other.
TEST(Artwork, ToolMakesTheSameBytesOnEveryRun) {
  for (int run = 0; run < 2; ++run) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string cmd = Tool().string() + " " + dir.path.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const char* name : kFiles) {
      SCOPED_TRACE(name);
      const auto made = ReadBytes(dir.path / name);
      // Two missing files would both read as empty vectors and compare equal, so emptiness is
      // tested separately.
      EXPECT_FALSE(made.empty());
      EXPECT_EQ(made, Load(name).bytes);
    }
  }
}

// Only the start of each picture is examined: a PNG file begins with an eight-byte signature that
// has the letters PNG in bytes 1 to 3. The size check comes first so that the indexing stays in
// range.
TEST(Artwork, PreviewWritesTheScenePictures) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string cmd = Tool().string() + " --preview " + dir.path.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const char* name : {"scene.png", "hit.png", "sheet.png"}) {
    const auto png = ReadBytes(dir.path / name);
    ASSERT_GE(png.size(), 8u) << name;
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
  }
}

}  // namespace
