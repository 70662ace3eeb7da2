// The window program's command line and the placement of the picture in the
// window: options taken out wherever they stand, the rest passed on unchanged.
#include "hosts/sdl/window_options.h"

#include <gtest/gtest.h>

#include "hosts/common/window_layout.h"

namespace {

using Args = std::vector<std::string>;

// One command line and the parse expected from it. The defaults are what the parser reports for
// options that are absent, so a row spells out fields only as far as the last one that differs.
struct OptionCase {
  Args args;
  Args program;
  bool fullscreen = false;
  int scale = 0;
  // Kept apart from an empty string: no --data gives nullopt, while --data "" gives a present but
  // empty value.
  std::optional<std::string> data = std::nullopt;
};

TEST(WindowOptions, TakesOutTheWindowsOptionsAndPassesTheRest) {
  // The rows also fix the rules for repeats and for "--": the later --data wins, and the first
  // "--" is dropped and ends the window's options, so a --fullscreen or a second "--" after it
  // reaches the program.
  const OptionCase cases[] = {
      {{}, {}},
      {{"b"}, {"b"}},
      {{"--fullscreen", "b"}, {"b"}, true},
      {{"b", "--fullscreen"}, {"b"}, true},
      {{"--scale", "3", "b"}, {"b"}, false, 3},
      {{"--data", "/opt/db", "--scale", "1", "b"}, {"b"}, false, 1, "/opt/db"},
      {{"B", "-b", "bb", "-"}, {"B", "-b", "bb", "-"}},
      {{"--data", "/a", "b", "--data", "/b"}, {"b"}, false, 0, "/b"},
      {{"--", "--fullscreen", "--"}, {"--fullscreen", "--"}},
      {{"--fullscreen", "--", "b"}, {"b"}, true},
      {{"--data", "", "b"}, {"b"}, false, 0, ""},
  };
  for (const auto& c : cases) {
    const auto o = pc::ParseWindowOptions(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.program_args, c.program);
    EXPECT_EQ(o.fullscreen, c.fullscreen);
    EXPECT_EQ(o.scale, c.scale);
    EXPECT_EQ(o.data_dir, c.data);
    EXPECT_FALSE(o.help || o.version);
  }
}

TEST(WindowOptions, HelpAndVersion) {
  EXPECT_TRUE(pc::ParseWindowOptions({"--help"}).help);
  EXPECT_TRUE(pc::ParseWindowOptions({"b", "--version"}).version);
}

TEST(WindowOptions, MalformedOptionsAreErrors) {
  // A misspelt or wrongly cased double-dash word is refused, even after a program argument,
  // whereas single-dash words such as -b pass through.
  const Args cases[] = {{"--scale"}, {"--scale", "0"}, {"--scale", "9"}, {"--scale", "x"},
                        {"--scale", "12"}, {"--scale", "-1"}, {"--data"},
                        {"--bogus"}, {"b", "--fulscreen"}, {"--data", "/a", "--Help"}};
  for (const auto& c : cases)
    EXPECT_NE(pc::ParseWindowOptions(c).error, "") << testing::PrintToString(c);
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
