// The title screen: fifty layers of parabolic teeth, the two title lines and
// the prompt, then the turning pinwheels until Space.
#include "pictures/title.h"

#include "pictures/pinwheels.h"
#include "pc/colors.h"
#include "pc/graph.h"
#include "pc/screen_note.h"
#include "state/globals.h"
#include "textui/words.h"

namespace divebomb {

namespace {

// Each layer is a row of six teeth 140 columns wide, falling 98 rows along a
// parabola and closed by a vertical line; every layer lies one column further
// left and one row lower than the one before, in the next colour. What falls
// left or right of the screen is clipped by the device.
void DrawBackgroundPattern() {
  for (int i = 1; i <= 50; ++i) {
    const int color = i % 15 + 1;
    for (int j = 1; j <= 6; ++j) {
      for (int k = 1; k <= 140; ++k) {
        pc::putpixel(140 * (j - 1) + k - i, 300 + i + k * k / 200, color);
      }
    }
    for (int j = 1; j <= 6; ++j) {
      pc::setcolor(color);
      pc::line(140 * j - i, 300 + i, 140 * j - i, 397 + i);
    }
  }
}

void DrawTitleTexts() {
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 3);
  pc::setcolor(pc::YELLOW);
  // TRANSLATORS: the first title line, a name: write it in your letters. In
  // letters 24 pixels wide from the left edge. Room: 26 columns.
  const char* first = N_("ВЕЛУНТА");
  // TRANSLATORS: the second title line, a name, as the first. In letters 24
  // pixels wide from x = 144. Room: 20 columns.
  const char* second = N_("КОРСАНИ");
  pc::outtextxy(0, 20, PictureWords(first));
  pc::setcolor(pc::LIGHTBLUE);
  pc::outtextxy(0, 70, "      " + PictureWords(second));
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::setcolor(pc::WHITE);
  pc::outtextxy(50, 471, "                   " + PictureWords(kContinuePrompt));
  // The screen in words: the program's name, the title lines and the prompt.
  pc::DescribeScreen(std::string(lang::Tr(kProgramName)) + ". " + std::string(lang::Tr(first)) + " " +
                     std::string(lang::Tr(second)) + ". " + std::string(lang::Tr(kContinuePrompt)));
}

}  // namespace

void ShowTitle() {
  pc::setgraphmode(GraphMode);
  DrawBackgroundPattern();
  DrawTitleTexts();
  SpinPinwheels();
  pc::restorecrtmode();
}

}  // namespace divebomb
