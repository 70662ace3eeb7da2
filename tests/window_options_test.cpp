// The window program's options of its command line, and the placement of the
// picture in the window.
#include "hosts/sdl/window_options.h"

#include <gtest/gtest.h>

#include "hosts/common/window_layout.h"

namespace {

// The window's options as the window reads them from its command line.
TEST(WindowOptions, OfTheCommandLine) {
  const struct {
    std::vector<std::string> args;
    bool fullscreen;
    int scale;
    std::optional<std::string> data;
    pc::SpeakMode speak;
  } cases[] = {
      {{}, false, 0, std::nullopt, pc::SpeakMode::Auto},
      {{"b", "--fullscreen"}, true, 0, std::nullopt, pc::SpeakMode::Auto},
      {{"--data", "/opt/db", "--scale", "1", "b"}, false, 1, "/opt/db", pc::SpeakMode::Auto},
      {{"--data", ""}, false, 0, "", pc::SpeakMode::Auto},
      {{"--speak"}, false, 0, std::nullopt, pc::SpeakMode::On},
      {{"--no-speak"}, false, 0, std::nullopt, pc::SpeakMode::Off},
      {{"--speak", "--no-speak"}, false, 0, std::nullopt, pc::SpeakMode::Off},  // the later one counts
      {{"--no-speak", "--scale", "8", "--speak"}, false, 8, std::nullopt, pc::SpeakMode::On},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const divebomb::CommandLine cl = divebomb::ParseCommandLine(divebomb::kWindow, c.args);
    ASSERT_EQ(cl.error, "");
    const pc::WindowOptions o = pc::WindowOptionsOf(cl);
    EXPECT_EQ(o.fullscreen, c.fullscreen);
    EXPECT_EQ(o.scale, c.scale);
    EXPECT_EQ(o.data_dir, c.data);
    EXPECT_EQ(o.speak, c.speak);
  }
}

TEST(WindowLayout, FitFrameUsesWholeMultiplesWithBorders) {
  struct Case {
    int w, h;
    pc::FrameRect r;
  };
  // For 1920x1080, 640x480 fits twice by height (1080 / 480 = 2.25), giving 1280x960 with borders
  // of (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60.
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},   {1920, 1080, {320, 60, 1280, 960}},
      {1000, 800, {180, 160, 640, 480}}, {640, 480, {0, 0, 640, 480}},
      {2560, 1440, {320, 0, 1920, 1440}},
      // Below 1x: the largest 4:3 rectangle.
      {400, 400, {0, 50, 400, 300}},     {600, 300, {100, 0, 400, 300}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::FitFrame(c.w, c.h), c.r) << c.w << "x" << c.h;
}

TEST(WindowLayout, OpensAtTwiceWhereTheDesktopHasRoom) {
  EXPECT_EQ(pc::WindowScale(0, 1920, 1050), 2);
  // The smallest desktop height here that still gets 2x: the picture takes 960 rows and 40 stay
  // spare.
  EXPECT_EQ(pc::WindowScale(0, 1280, 1000), 2);
  EXPECT_EQ(pc::WindowScale(0, 1280, 999), 1);  // no room for the title bar
  EXPECT_EQ(pc::WindowScale(0, 1366, 740), 1);
  EXPECT_EQ(pc::WindowScale(0, 0, 0), 1);        // desktop unknown
  EXPECT_EQ(pc::WindowScale(3, 800, 600), 3);    // asked for: as asked
}

}  // namespace
