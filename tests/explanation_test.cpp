// The explanation screen: picture and prompt, the prompt's colour register
// steady blue or flickering red and yellow, the keys that end it; and the
// explanation picture that the build makes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "pictures/explanation.h"
#include "pictures/pcx_display.h"
#include "pictures/pcx_writer.h"
#include "pictures/physics_sheet.h"
#include "pc/console.h"
#include "pc/machine.h"
#include "state/globals.h"
#include "test_support.h"

namespace {

constexpr int kPromptTop = 451, kPromptBottom = 458;
constexpr int kPromptLeft = 50 + 19 * 8, kPromptRight = 50 + 54 * 8 - 1;
constexpr uint8_t kBlue = 1, kRed = 36, kYellow = 54;

// A data folder holding a small physics.pcx: colour 3 (green in its map) in a
// square at the top left, colour 9 elsewhere.
struct PictureFolder {
  explicit PictureFolder(pc::Machine& m)
      : path(std::filesystem::temp_directory_path() /
             ("explanation_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(path);
    m.data_dir = path.string();
    divebomb::PcxPicture p;
    p.width = 64;
    p.height = 32;
    p.pixels.assign(64 * 32, 9);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) p.pixels[y * 64 + x] = 3;
    for (int i = 0; i < 16; ++i) p.colormap[i] = {85, 85, 85};
    p.colormap[3] = {0, 170, 0};
    const auto bytes = divebomb::EncodePcx(p);
    std::ofstream(path / "physics.pcx", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  ~PictureFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

class Explanation : public ::testing::Test {
 protected:
  void TearDown() override {
    divebomb::ResetGlobals();
    divebomb::DrawFixedSheet = false;
  }
  // The values written to palette register 3, in order.
  static std::vector<int> Register3(const pc::HeadlessHost& host) {
    std::vector<int> v;
    for (const pc::Event& e : host.EventsOf("palette"))
      if (e.reg == 3) v.push_back(e.value);
    return v;
  }
};

TEST_F(Explanation, SteadyPromptTurnsBlueWithThePicturesColour3) {
  testing_support::TestPc t("shot:waiting wait:100 Space");
  PictureFolder folder(t.m);
  divebomb::BlinkMode = false;
  divebomb::ShowExplanation({});

  EXPECT_EQ(t.m.mode, pc::VideoMode::Text);
  const auto modes = t.host.EventsOf("mode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].mode, "graphics");
  EXPECT_EQ(modes[1].mode, "text");
  EXPECT_GE(modes[1].t, 100u);
  // The picture's map (colour 3 green, value 2), then blue once, nothing more.
  EXPECT_EQ(t.host.EventsOf("palette").size(), 17u);
  EXPECT_EQ(Register3(t.host), (std::vector<int>{2, kBlue}));

  const pc::Shot* s = t.host.shot("waiting");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->mode, pc::VideoMode::Graphics);
  EXPECT_EQ(s->palette[3], kBlue);
  int prompt = 0, stray = 0;
  for (int y = 440; y < 470; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool in_box = y >= kPromptTop && y <= kPromptBottom && x >= kPromptLeft &&
                          x <= kPromptRight;
      if (s->Index(x, y) == 3) (in_box ? prompt : stray)++;
    }
  EXPECT_GT(prompt, 200);  // 35 characters of text
  EXPECT_EQ(stray, 0);
  // The picture's colour-3 square shows blue with the prompt; colour 9 does not.
  EXPECT_EQ(s->Index(5, 5), 3);
  // Blue at level 2 of 3 is 170 of 255; the map's grey 85 is level 1 throughout.
  EXPECT_EQ(s->rgb[5 * 640 + 5], 0xFF0000AAu);
  EXPECT_EQ(s->rgb[5 * 640 + 40], 0xFF555555u);
}

TEST_F(Explanation, BlinkModeSetsRedOrYellowOnEveryPass) {
  testing_support::TestPc t("wait:400 Space");
  PictureFolder folder(t.m);
  divebomb::BlinkMode = true;
  divebomb::ShowExplanation({});

  const std::vector<int> reg3 = Register3(t.host);
  ASSERT_GE(reg3.size(), 3u);
  EXPECT_EQ(reg3[0], 2);
  EXPECT_EQ(reg3[1], kBlue);
  int red = 0, yellow = 0;
  for (size_t i = 2; i < reg3.size(); ++i) {
    red += reg3[i] == kRed;
    yellow += reg3[i] == kYellow;
  }
  EXPECT_EQ(size_t(red + yellow), reg3.size() - 2);
  // One setting per poll that found no key: the 400 ms of the pause.
  EXPECT_GE(red + yellow, 390);
  EXPECT_LE(red + yellow, 410);
  EXPECT_GT(red, 140);
  EXPECT_GT(yellow, 140);
  // Blue lasts only until the first pass, one empty poll later.
  const auto palette = t.host.EventsOf("palette");
  EXPECT_LE(palette[17].t, palette[16].t + 1);
  EXPECT_EQ(t.m.mode, pc::VideoMode::Text);
}

TEST_F(Explanation, OnlyABlankEndsTheScreen) {
  struct Case {
    const char* keys;
    bool alt_d = false;  // 0 then scan code 32, pushed before the screen starts
  };
  const Case cases[] = {{"Up"}, {"F1"}, {"PgDn"}, {"Esc"}, {"Enter"}, {"type:xD"}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alt_d ? "Alt+D" : c.keys);
    testing_support::TestPc t(std::string(c.keys) + " wait:50 Space");
    PictureFolder folder(t.m);
    if (c.alt_d) pc::PushKey(0, 32);
    divebomb::ShowExplanation({});
    const auto modes = t.host.EventsOf("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_GE(modes[1].t, 50u);  // ended by the blank after the pause
    EXPECT_EQ(modes[1].mode, "text");
    EXPECT_EQ(t.m.keyboard.count, 0);
    EXPECT_FALSE(t.m.keyboard.scan_pending);
  }
}

TEST_F(Explanation, WithoutItsPictureStillShowsThePromptAndWaits) {
  testing_support::TestPc t("shot:waiting wait:30 Space");
  const auto dir = std::filesystem::temp_directory_path() /
                   ("explanation_empty_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  t.m.data_dir = dir.string();
  divebomb::ShowExplanation({});
  std::filesystem::remove_all(dir);
  const pc::Shot* s = t.host.shot("waiting");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->mode, pc::VideoMode::Graphics);
  int prompt = 0;
  for (int y = kPromptTop; y <= kPromptBottom; ++y)
    for (int x = kPromptLeft; x <= kPromptRight; ++x) prompt += s->Index(x, y) == 3;
  EXPECT_GT(prompt, 200);
  EXPECT_EQ(t.m.mode, pc::VideoMode::Text);
  EXPECT_GE(t.host.EventsOf("mode")[1].t, 30u);
}

// The build's explanation picture: a full screen, the prompt's rows left to
// the background, colour 3 used for what should change with the prompt.
TEST(ExplanationPicture, FillsTheScreenAndLeavesThePromptRowsClear) {
  testing_support::TestPc t;
  const auto path = std::filesystem::path(testing_support::TestPc::DataDir()) / "physics.pcx";
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(file.size(), 128u);
  auto word = [&](int o) { return file[o] | file[o + 1] << 8; };
  EXPECT_EQ(file[0], 10);
  EXPECT_EQ(file[65], 4);
  EXPECT_EQ(word(8) - word(4) + 1, 640);
  EXPECT_EQ(word(10) - word(6) + 1, 480);
  EXPECT_EQ(word(66), 80);

  t.m.SetGraphicsMode();
  divebomb::ShowPcx("physics.pcx");
  const int background = t.m.Pixel(0, 445);
  int in_prompt_rows = 0, colour3 = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const int c = t.m.Pixel(x, y);
      if (y >= 445 && y <= 460 && c != background) ++in_prompt_rows;
      colour3 += c == 3;
    }
  EXPECT_EQ(in_prompt_rows, 0);
  EXPECT_NE(background, 3);
  EXPECT_GT(colour3, 50);
  EXPECT_NE(t.m.vga.palette[background], t.m.vga.palette[1]);
}

// The screen's colour numbers of the graphics page and its 16 palette registers.
struct Picture {
  std::vector<uint8_t> pixels;
  std::array<uint8_t, 16> palette;
};
Picture PictureOf(const pc::Machine& m) {
  Picture p;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) p.pixels.push_back(uint8_t(m.Pixel(x, y)));
  for (int i = 0; i < 16; ++i) p.palette[i] = m.vga.palette[i];
  return p;
}

// Where the program carries no physics.pcx (the web page), the fixed problem's
// sheet is drawn: it must be the build's picture file, every pixel and colour.
TEST(ExplanationPicture, DrawnSheetOfTheFixedProblemIsThePictureFile) {
  testing_support::TestPc file_pc;
  file_pc.m.SetGraphicsMode();
  divebomb::ShowPcx("physics.pcx");
  const Picture file = PictureOf(file_pc.m);

  testing_support::TestPc drawn_pc;
  drawn_pc.m.SetGraphicsMode();
  divebomb::DrawPhysicsSheet(divebomb::kDefaultProblem);
  const Picture drawn = PictureOf(drawn_pc.m);

  EXPECT_EQ(drawn.palette, file.palette);
  size_t differ = 0;
  for (size_t i = 0; i < file.pixels.size(); ++i) differ += drawn.pixels[i] != file.pixels[i];
  EXPECT_EQ(differ, 0u);
}

// The whole screen with its prompt, shown from the file and drawn, the same.
TEST_F(Explanation, FixedProblemDrawnOrFromTheFileShowsTheSameScreen) {
  const auto shot = [](bool drawn) {
    testing_support::TestPc t("shot:waiting wait:50 Space");
    divebomb::BlinkMode = false;
    divebomb::DrawFixedSheet = drawn;
    divebomb::ShowExplanation({});
    const pc::Shot* s = t.host.shot("waiting");
    return s ? *s : pc::Shot{};
  };
  const pc::Shot from_file = shot(false), drawn = shot(true);
  ASSERT_EQ(from_file.mode, pc::VideoMode::Graphics);
  ASSERT_EQ(drawn.mode, pc::VideoMode::Graphics);
  EXPECT_EQ(drawn.palette, from_file.palette);
  EXPECT_TRUE(drawn.indices == from_file.indices);
  EXPECT_TRUE(drawn.rgb == from_file.rgb);
}

}  // namespace
