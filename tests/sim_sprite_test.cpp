// Sprites and the image set: clipping, drawing through the mask, restoring
// the covered area, the right edge, and image files that are missing, short,
// too long, or that cannot be given memory.
#include <gtest/gtest.h>

#include "pc/graph.h"
#include "pc/host.h"
#include "sim/sprite.h"
#include "sim/sprite_set.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

using sim_fixture::ImageFolder;
using sim_fixture::Screen;

// A bound machine in graphics mode with the fixture images loaded.
struct SpriteScene {
  // The fixture folder replaces the data directory that TestPc set in its own constructor.
  // LoadSprites is left to each test, so that a test can remove or rewrite image files first.
  SpriteScene() {
    pc.m.data_dir = images.dir();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::setgraphmode(pc::VGAHI);
  }
  // The image tables are globals that outlast the scene. Emptying them here keeps one test's
  // blocks from showing up in the next, where a check for a null entry would then fail. This body
  // runs before the members are destroyed, so the machine is still there.
  ~SpriteScene() { FreeSprites(); }
  // A busy background, so that a wrong restore shows.
  void PaintPattern() {
    // One step right adds 7 to the colour and one step down adds 3, modulo 16, so an area put back
    // one pixel off in either direction does not match.
    for (int y = 0; y < pc::kScreenH; ++y)
      for (int x = 0; x < pc::kScreenW; ++x) pc::putpixel(x, y, (x * 7 + y * 3) % 16);
  }
  ImageFolder images;
  testing_support::TestPc pc;
};

// Left is held to 0..639 - ClipWidth and Top to 0..476, and the result tells whether either one
// moved. With ClipWidth 20 the right limit is 619, so 620 becomes 619 and the result is true. The
// plane's height plays no part: it has 38 rows, yet Top may be 476.
TEST(SpriteClip, KeepsTheCornerInsideTheAllowedArea) {
  struct Case {
    int16_t left, top;
    int16_t want_left, want_top;
    bool moved;
  };
  const Case cases[] = {
      {619, 476, 619, 476, false}, {0, 0, 0, 0, false},     {620, 100, 619, 100, true},
      {-1, 100, 0, 100, true},     {100, 477, 100, 476, true}, {100, -3, 100, 0, true},
      {-5, 500, 0, 476, true},     {700, -40, 619, 0, true},
  };
  for (const auto& c : cases) {
    Sprite s;
    SpriteInit(s, kPlaneDiveImage, c.left, c.top, 20);
    EXPECT_EQ(SpriteClip(s), c.moved) << c.left << "," << c.top;
    EXPECT_EQ(s.Left, c.want_left) << c.left << "," << c.top;
    EXPECT_EQ(s.Top, c.want_top) << c.left << "," << c.top;
  }
}

TEST(SpriteClip, RightLimitFollowsClipWidth) {
  Sprite s;
  // 639 - 40 = 599, so 599 is the last column allowed and 600 is moved back by one.
  SpriteInit(s, kBombImage, 599, 10, 40);
  EXPECT_FALSE(SpriteClip(s));
  s.Left = 600;
  EXPECT_TRUE(SpriteClip(s));
  EXPECT_EQ(s.Left, 599);
}

TEST(SpriteInit, StoresFieldsHiddenAndDrawsNothing) {
  SpriteScene scene;
  // With the blocks loaded, an unwanted draw would change the screen; with empty entries it could
  // go unseen.
  LoadSprites();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  // Set beforehand, so that the check below shows SpriteInit clearing the flag and not just
  // finding it clear.
  s.Shown = true;
  SpriteInit(s, kBombImage, 12, 34, 20);
  EXPECT_FALSE(s.Shown);
  EXPECT_EQ(s.Image, kBombImage);
  EXPECT_EQ(s.Left, 12);
  EXPECT_EQ(s.Top, 34);
  EXPECT_EQ(s.ClipWidth, 20);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(Sprite, DrawsThroughTheMaskAndHidingRestoresTheScene) {
  SpriteScene scene;
  LoadSprites();
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  SpriteInit(s, kPlaneDiveImage, 100, 50, 20);
  SpriteShow(s);
  EXPECT_TRUE(s.Shown);
  for (int y = 50; y < 50 + 38; ++y)
    for (int x = 100; x < 100 + 36; ++x) {
      // Screen gives the pixels row by row, 640 to a row, so y * 640 + x finds the background that
      // must still show wherever the plane's shape does not cover it.
      const int want = sim_fixture::PlaneCovers(x - 100, y - 50) ? sim_fixture::kDivePlaneColor
                                                                 : before[y * 640 + x];
      ASSERT_EQ(scene.pc.m.Pixel(x, y), want) << x << "," << y;
    }
  EXPECT_EQ(scene.pc.m.Pixel(136, 50), before[50 * 640 + 136]);  // just right of the area
  SpriteHide(s);
  EXPECT_FALSE(s.Shown);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(Sprite, SecondShowSavesNothingSoHideStillRestores) {
  SpriteScene scene;
  LoadSprites();
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  SpriteInit(s, kBombImage, 300, 200, 20);
  SpriteShow(s);
  SpriteShow(s);  // would save the bomb itself if it saved again
  SpriteHide(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
  SpriteHide(s);  // not shown: draws nothing
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(Sprite, HidingASpriteNeverShownDrawsNothing) {
  SpriteScene scene;
  LoadSprites();
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  SpriteInit(s, kPlaneDiveImage, 10, 10, 20);
  // No background has been saved for this sprite, so a hide that drew anyway would put pixels on
  // the screen that never came from it.
  SpriteHide(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

// The plane is 36 columns wide, so at Left 604 its last column is 604 + 35 = 639 and it fits. At
// 605 it would need column 640, and the whole image is left out instead of being cut. SpriteClip
// with width 20 allows Left up to 619, so a clipped sprite can still stand at these places.
TEST(Sprite, PlaneAtTheRightEdgeIsDrawnWholeOrNotAtAll) {
  SpriteScene scene;
  LoadSprites();
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  SpriteInit(s, kPlaneDiveImage, 604, 100, 20);
  SpriteShow(s);
  EXPECT_EQ(scene.pc.m.Pixel(639, 100), sim_fixture::kDivePlaneColor);
  EXPECT_EQ(scene.pc.m.Pixel(608, 137), sim_fixture::kDivePlaneColor);
  SpriteHide(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
  for (int16_t left = 605; left <= 619; ++left) {
    SpriteInit(s, kPlaneDiveImage, left, 100, 20);
    SpriteShow(s);
    EXPECT_EQ(Screen(scene.pc.m), before) << "shown at " << left;
    // A hide that follows a show without any drawing must leave no mark either.
    SpriteHide(s);
    EXPECT_EQ(Screen(scene.pc.m), before) << "hidden at " << left;
  }
}

TEST(Sprite, AreaReachingBelowTheScreenIsRestored) {
  SpriteScene scene;
  LoadSprites();
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  // At the lowest Top, 476, just rows 476 to 479 fall on the screen. Unlike the right edge, the
  // bottom edge cuts the image: row 3 of the plane lands on 479.
  SpriteInit(s, kPlaneDiveImage, 300, 476, 20);
  SpriteShow(s);
  EXPECT_EQ(scene.pc.m.Pixel(320, 479), sim_fixture::kDivePlaneColor);
  SpriteHide(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(LoadSprites, ReadsEveryFileWholeAndFreeEmptiesTheSet) {
  SpriteScene scene;
  LoadSprites();
  for (int i = 1; i <= kSpriteCount; ++i) {
    const auto length = std::filesystem::file_size(scene.images.Path(std::string(SpriteFileNames[i])));
    EXPECT_EQ(SpriteSizes[i].Size, length) << SpriteFileNames[i];
    ASSERT_NE(SpriteImages[i], nullptr) << SpriteFileNames[i];
    EXPECT_EQ(SpriteBlock(i).size(), length);
  }
  // The first bytes of the block are the file's, as written.
  EXPECT_EQ(SpriteImages[kTargetImage][0], 40);
  // Byte 0 is the low byte of the width less one and byte 2 that of the height less one, so 40 and
  // 41 stand for 41 by 42 pixels.
  EXPECT_EQ(SpriteImages[kTargetImage][2], 41);
  FreeSprites();
  for (int i = 1; i <= kSpriteCount; ++i) {
    EXPECT_EQ(SpriteImages[i], nullptr);
    EXPECT_EQ(SpriteSizes[i].Size, 0);
    EXPECT_TRUE(SpriteBlock(i).empty());
  }
  EXPECT_TRUE(SpriteBlock(0).empty());
  EXPECT_TRUE(SpriteBlock(13).empty());
}

TEST(LoadSprites, MissingFileLeavesOnlyItsEntryEmptyAndDrawsNothing) {
  SpriteScene scene;
  scene.images.Remove("airplane.xor");
  scene.images.Remove("target.pxe");
  LoadSprites();
  for (int i = 1; i <= kSpriteCount; ++i) {
    // Entry 2 is airplane.xor, the image half of the plane. Its mask in entry 1 still loads, which
    // sets up the draw with the mask alone below.
    const bool missing = i == 2 || i == kTargetImage;
    EXPECT_EQ(SpriteSizes[i].Size == 0, missing) << SpriteFileNames[i];
    EXPECT_EQ(SpriteImages[i] == nullptr, missing) << SpriteFileNames[i];
  }
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  // The missing file gives an empty block, which putimage has to accept without drawing.
  pc::putimage(100, 100, SpriteBlock(kTargetImage), pc::COPY_PUT);
  EXPECT_EQ(Screen(scene.pc.m), before);
  // The mask alone cuts the plane's shape out in black; hiding restores it.
  Sprite s;
  SpriteInit(s, kPlaneDiveImage, 100, 100, 20);
  SpriteShow(s);
  // The pattern has (770 + 330) % 16 = 12 here, so a 0 can come only from the mask.
  EXPECT_EQ(scene.pc.m.Pixel(110, 110), 0);
  SpriteHide(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(LoadSprites, BlockShorterThanItsHeaderDrawsNothing) {
  SpriteScene scene;
  auto mask = sim_fixture::Pair(36, 38, 4, sim_fixture::PlaneCovers);
  // Both halves of the plane are cut, the image by a single byte. A whole mask would still draw
  // the shape in black, as in the test above.
  mask.mask.resize(100);
  mask.image.resize(mask.image.size() - 1);
  scene.images.Write("airplane.and", mask.mask);
  scene.images.Write("airplane.xor", mask.image);
  auto cloud = sim_fixture::Block(25, 15, [](int, int) { return 15; });
  cloud.resize(cloud.size() / 2);
  scene.images.Write("cloud.pxe", cloud);
  LoadSprites();
  // A short file is kept at its own length, so it is the drawing that has to notice the shortfall.
  EXPECT_EQ(SpriteSizes[1].Size, 100);
  scene.PaintPattern();
  const auto before = Screen(scene.pc.m);
  Sprite s;
  SpriteInit(s, kPlaneDiveImage, 200, 200, 20);
  SpriteShow(s);
  EXPECT_EQ(Screen(scene.pc.m), before);
  SpriteHide(s);
  pc::putimage(50, 50, SpriteBlock(kCloudImage), pc::COPY_PUT);
  EXPECT_EQ(Screen(scene.pc.m), before);
}

TEST(LoadSprites, FilesOf64KOrMoreAreRefused) {
  SpriteScene scene;
  // A block of 65535 bytes is the longest a 16-bit length holds.
  std::vector<uint8_t> longest = sim_fixture::Block(20, 10, [](int, int) { return 9; });
  // The padding after the small image's own data still counts: the entry holds the file's full
  // length.
  longest.resize(65535, 0xAA);
  scene.images.Write("youwon.pxe", longest);
  // One byte more: refused, not cut to a block that does not match its header.
  std::vector<uint8_t> too_long(65536, 0x11);
  scene.images.Write("cloud.pxe", too_long);
  LoadSprites();
  EXPECT_EQ(SpriteSizes[kYouWonImage].Size, 65535);
  EXPECT_EQ(SpriteSizes[kCloudImage].Size, 0);
  EXPECT_EQ(SpriteImages[kCloudImage], nullptr);
  // One refused file does not keep the others from loading.
  EXPECT_EQ(SpriteSizes[kTargetImage].Size, sim_fixture::TargetBlock().size());
}

TEST(LoadSprites, EmptyFileLeavesItsEntryEmpty) {
  SpriteScene scene;
  // A file of no bytes ends up like a missing one, with size 0 and a null pointer.
  scene.images.Write("bomb.and", {});
  LoadSprites();
  EXPECT_EQ(SpriteSizes[kBombImage].Size, 0);
  EXPECT_EQ(SpriteImages[kBombImage], nullptr);
}

TEST(LoadSprites, OutOfMemoryEndsTheProgramWithCode203) {
  SpriteScene scene;
  scene.pc.host.set_fail_alloc(5);
  testing::internal::CaptureStderr();
  // Stays -1 if LoadSprites returns normally, so the check for 203 also fails when the program
  // does not end.
  int code = -1;
  try {
    LoadSprites();
  } catch (const pc::ProgramExit& e) {
    code = e.code;
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 203);
  // One newline means that the failure is reported in a single line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // The blocks before the failing one were loaded, the rest not.
  EXPECT_NE(SpriteImages[4], nullptr);
  EXPECT_EQ(SpriteImages[6], nullptr);
}

}  // namespace
}  // namespace divebomb
