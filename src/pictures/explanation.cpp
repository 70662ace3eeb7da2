// The explanation screen: the picture file or the sheet drawn for the problem,
// then the prompt in colour 3, blue, or flickering red and yellow in blink mode.
#include "pictures/explanation.h"

#include <string>

#include "pictures/palette.h"
#include "pictures/pcx_display.h"
#include "pictures/physics_sheet.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "lang/language.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "state/problem.h"
#include "textui/words.h"

namespace divebomb {

void ShowExplanation() {
  const std::string prompt = "                   " + PictureWords(kContinuePrompt);
  constexpr int kPromptColor = 3;

  pc::setgraphmode(GraphMode);
  // The fixed problem's Russian sheet comes from its picture file; any other
  // problem's, and every sheet in another language, is drawn now with the same
  // drawing code.
  if (IsDefaultNumbers(CurrentProblem) && &lang::CurrentLanguage() == &lang::Russian())
    ShowPcx(kExplanationPicture);
  else
    DrawPhysicsSheet(CurrentProblem);
  pc::setcolor(kPromptColor);
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::outtextxy(50, 451, prompt);
  SetPaletteReg(kPromptColor, 0, 0, 2);  // blue, whatever the picture said

  for (;;) {
    if (pc::keypressed()) {
      const uint8_t key = pc::readkey();
      if (key == ' ') break;
      // An extended key comes as 0 and its scan code: both are dropped, so a
      // scan code of 32 (Alt+D) is not taken for a blank.
      if (key == 0) pc::readkey();
    } else if (BlinkMode) {
      if (pc::random(2) == 1)
        SetPaletteReg(kPromptColor, 3, 0, 0);  // red
      else
        SetPaletteReg(kPromptColor, 3, 3, 0);  // yellow
    }
  }
  pc::restorecrtmode();
}

}  // namespace divebomb
