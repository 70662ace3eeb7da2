// The demonstration's exact answer and its flight; a whole program run of it
// with the built artwork, and the run ended by memory running out.
#include <gtest/gtest.h>

#include <filesystem>

#include "pc/graph.h"
#include "hosts/common/runner.h"
#include "state/globals.h"
#include "shell/program.h"
#include "sim/demonstration.h"
#include "sim/sprite_set.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

TEST(Demonstrate, StoresThe3295AndPlaysAHit) {
  sim_fixture::ImageFolder images;
  testing_support::TestPc pc("wait:12000 shot:demo Space");
  ResetGlobals();
  pc.m.data_dir = images.dir();
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  pc::restorecrtmode();
  Lesson lesson;
  Demonstrate(lesson);
  EXPECT_EQ(lesson.answer, 3295);
  const pc::Shot& shot = *pc.host.shot("demo");
  ASSERT_EQ(shot.mode, pc::VideoMode::Graphics);
  EXPECT_EQ(shot.Index(555, 5), sim_fixture::kWonColor);
  for (int y = 417; y <= 458; ++y)
    for (int x = 474; x <= 514; ++x) ASSERT_TRUE(shot.Index(x, y) != 7 && shot.Index(x, y) != 8);
  EXPECT_EQ(shot.Index(492, 459), 9);  // the explosion at X = 49.4 m
  EXPECT_TRUE(pc.host.EventsOf("sound").empty());
  EXPECT_EQ(pc.m.mode, pc::VideoMode::Text);
}

bool ArtworkBuilt() {
  const std::string dir = testing_support::TestPc::DataDir();
  for (int i = 1; i <= kSpriteCount; ++i)
    if (!std::filesystem::exists(dir + "/" + std::string(SpriteFileNames[i]))) return false;
  return true;
}

// Title, menu entry 4, the flight, the prompt, back to the menu and out.
constexpr const char* kDemoKeys = "Space Down Down Down Enter wait:12000 shot:hit Space Esc";

TEST(Demonstrate, WholeProgramWithTheBuiltArtworkHits) {
  if (!ArtworkBuilt()) GTEST_SKIP() << "the artwork is not built yet";
  const auto run = testing_support::RunProgramWith(kDemoKeys);
  EXPECT_EQ(run.code, 0);
  const pc::Shot& shot = run.shot("hit");
  ASSERT_EQ(shot.mode, pc::VideoMode::Graphics);
  int greys = 0, sky = 0;
  for (int y = 417; y <= 458; ++y)
    for (int x = 474; x <= 514; ++x) {
      greys += shot.Index(x, y) == 7 || shot.Index(x, y) == 8;
      sky += shot.Index(x, y) == 3;
    }
  EXPECT_EQ(greys, 0);
  EXPECT_GT(sky, 0);
  EXPECT_EQ(shot.Index(492, 459), 9);
  for (const auto& e : run.host->EventsOf("sound"))  // the menu's clicks, no siren
    EXPECT_TRUE(e.hz == 200 || e.hz == 400) << e.hz;
}

TEST(Demonstrate, OutOfMemoryForAnImageEndsTheProgramWith203) {
  sim_fixture::ImageFolder images;
  std::string error;
  pc::HeadlessHost host(*pc::ParseKeys("Space Down Down Down Enter", &error));
  host.set_fail_alloc(3);
  pc::Machine m(host);
  m.data_dir = images.dir();
  testing::internal::CaptureStderr();
  const int code = pc::RunProgram(m, [] { return ProgramMain({}); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 203);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  const auto modes = host.EventsOf("mode");
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.back().mode, "graphics");  // ended inside the run, at once
  EXPECT_EQ(host.EventsOf("exit").back().code, 203);
}

}  // namespace
}  // namespace divebomb
