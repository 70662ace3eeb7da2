// The SDL presenter in a real SDL window of the offscreen video driver (no
// display needed): after screen changes, a resize and mode changes, the
// window's surface holds exactly the full render, scaled into its 4:3 frame.
#include "hosts/sdl/sdl_presenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "hosts/common/render.h"
#include "hosts/common/window_layout.h"
#include "test_support.h"

namespace {

// Gives each test a window of its own with the presenter opened on it, and a pixel by pixel
// comparison against a separately computed picture.
class SdlPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its video driver when the subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // A skipped SetUp is still followed by TearDown, so window_ may be null there.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen driver: " << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 1280, 960, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    std::string why;
    ASSERT_TRUE(presenter_.Open(window_, &why)) << why;
  }
  void TearDown() override {
    // The presenter draws into the window, so it lets go before the window is destroyed.
    presenter_.Close();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The window's pixels differ from the full render scaled into its frame.
  int DifferingPixels(const pc::Machine& m, pc::BlinkPhase phase) {
    // Fetched anew on each call, since a resize makes the window's earlier surface invalid.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    const int sh = m.mode == pc::VideoMode::Text ? pc::kTextPixelH : pc::kScreenH;
    std::vector<uint32_t> src(size_t(pc::kScreenW) * sh);
    if (m.mode == pc::VideoMode::Text)
      pc::RenderText(m, phase, src.data());
    else
      pc::RenderGraphics(m, src.data());
    const pc::FrameRect f = pc::FitFrame(s->w, s->h);
    int differing = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        // Pixels outside the frame are expected to be black.
        uint32_t rgb = 0;
        // Takes the source pixel under the centre of each window pixel. With 4 source rows scaled
        // to 8, window row 5 reads row (2*5+1)*4/16 = 2, and the last, row 7, reads 15*4/16 = 3,
        // so the index stays inside the source. The 64-bit product cannot overflow.
        if (x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h)
          rgb = src[size_t(int64_t(2 * (y - f.y) + 1) * sh / (2 * f.h)) * pc::kScreenW +
                    size_t(int64_t(2 * (x - f.x) + 1) * pc::kScreenW / (2 * f.w))];
        Uint8 r, g, b;
        // pitch is the row length in bytes and may include padding, so rows are stepped by pitch /
        // 4 and not by the width.
        const uint32_t px = static_cast<const uint32_t*>(s->pixels)[size_t(y) * (s->pitch / 4) + x];
        SDL_GetRGB(px, s->format, &r, &g, &b);
        differing += ((uint32_t(r) << 16 | uint32_t(g) << 8 | b) != (rgb & 0xFFFFFF));
      }
    return differing;
  }

  SDL_Window* window_ = nullptr;
  pc::SdlPresenter presenter_;
};

TEST_F(SdlPresenterTest, WindowEqualsAFullRenderThroughChangesResizeAndModes) {
  testing_support::TestPc pc;
  pc::Machine& m = pc.m;
  ASSERT_FALSE(presenter_.accelerated());  // nothing but the CPU draws here
  for (int i = 0; i < 20; ++i) {
    m.Char(10 + i, 5) = uint8_t('a' + i);
    m.Attr(10 + i, 5) = uint8_t(0x9E);  // blinking
  }
  pc::BlinkPhase phase;
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "first frame";

  EXPECT_FALSE(presenter_.Present(m, phase)) << "nothing changed, nothing pushed";
  // Only the blink phase changes here, not the screen memory, and that alone must bring a new
  // frame.
  phase.chars_on = false;
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "blink";

  SDL_SetWindowSize(window_, 1000, 700);
  presenter_.Invalidate();  // as the host does on SDL_WINDOWEVENT_SIZE_CHANGED
  m.vga.palette[14] = 0x24;
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(SDL_GetWindowSurface(window_)->w, 1000);
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "after a resize";

  m.SetGraphicsMode();
  for (int y = 0; y < pc::kScreenH; y += 5) m.SetPixel(y, y, 12);
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "graphics mode";

  // Entry 12 is the colour of the diagonal just drawn. No pixel is written, so the presenter has
  // to notice the palette change by itself.
  m.vga.palette[12] = 0x3F;
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "palette in graphics";

  // The way back changes the source height again, so nothing sized for the graphics frame may be
  // kept.
  m.SetTextMode();
  EXPECT_TRUE(presenter_.Present(m, phase));
  EXPECT_EQ(DifferingPixels(m, phase), 0) << "back to text";
}

}  // namespace
