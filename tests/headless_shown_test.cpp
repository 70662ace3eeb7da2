// The key script's shown:NAME: what the window shows at that moment, the last
// frame it presented, beside shot:NAME, the screen as it is.
#include <gtest/gtest.h>

#include <string>

#include "hosts/headless/headless_host.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "pictures/title.h"
#include "state/globals.h"
#include "test_support.h"

namespace {

using testing_support::TestPc;

void Graphics() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
}

// A loop that draws, pauses, erases and polls, as the title's pinwheels do: the
// window shows the drawing (presented in the pause), the screen holds none.
TEST(ShownToken, APollingLoopThatPausesIsShownAsAtItsPause) {
  TestPc t("wait:20 shot:now shown:seen Space");
  Graphics();
  do {
    pc::putpixel(100, 100, 14);
    pc::delay(5);
    pc::putpixel(100, 100, 0);
  } while (!pc::keypressed());
  ASSERT_NE(t.host.shot("now"), nullptr);
  ASSERT_NE(t.host.shot("seen"), nullptr);
  EXPECT_EQ(t.host.shot("now")->Index(100, 100), 0);
  EXPECT_EQ(t.host.shot("seen")->Index(100, 100), 14);
}

TEST(ShownToken, ALoopThatNeverPausesAndAWaitForAKeyAreShownAsTheScreenIs) {
  TestPc t("wait:5 shown:polling Space shown:waiting Enter");
  Graphics();
  int pass = 0;
  // The window shows the pass that polled when the script came to shown:.
  while (!pc::keypressed()) pc::putpixel(10, 10, 1 + (++pass % 15));
  const int last = 1 + (pass % 15);
  pc::readkey();
  pc::putpixel(20, 20, 9);
  pc::readkey();
  ASSERT_NE(t.host.shot("polling"), nullptr);
  ASSERT_NE(t.host.shot("waiting"), nullptr);
  EXPECT_EQ(t.host.shot("polling")->Index(10, 10), last == 1 ? 15 : last - 1);
  EXPECT_EQ(t.host.shot("waiting")->Index(20, 20), 9);
}

// The pixels of the shot that are not black inside the box.
int Lit(const pc::Shot& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += s.Index(x, y) != 0;
  return n;
}

TEST(ShownToken, TheTitleIsShownWithItsPinwheels) {
  TestPc t("wait:300 shot:screen shown:window Space");
  t.m.data_dir = TestPc::DataDir();
  divebomb::ResetGlobals();
  divebomb::ShowTitle();
  const pc::Shot* screen = t.host.shot("screen");
  const pc::Shot* window = t.host.shot("window");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(window, nullptr);
  // The three pinwheels turn about their centres at (100, 230), (300, 230) and (500, 230).
  for (int cx : {100, 300, 500}) {
    SCOPED_TRACE(cx);
    EXPECT_EQ(Lit(*screen, cx - 40, 190, cx + 40, 270), 0) << "the screen after the pass's erase";
    EXPECT_GT(Lit(*window, cx - 40, 190, cx + 40, 270), 1000) << "the window's picture";
  }
}

TEST(ShownToken, IsAShotNameAndKeepsTheFramesOnlyWhenAsked) {
  std::string err;
  for (const char* bad : {"shown:", "shown:../x", "shown:a/b"}) EXPECT_FALSE(pc::ParseKeys(bad, &err)) << bad;
  EXPECT_FALSE(pc::KeyScript::FromText("Space shot:a Enter", &err)->may_show());
  EXPECT_TRUE(pc::KeyScript::FromText("Space shown:a Enter", &err)->may_show());
}

}  // namespace
