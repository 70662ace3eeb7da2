// The explanation screen: the picture file, then the prompt in colour 3, whose
// palette register is turned blue, or flickers red and yellow in blink mode.
#include "pictures/explanation.h"

#include <string>

#include "pictures/palette.h"
#include "pictures/pcx_display.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "state/globals.h"

namespace divebomb {

void ShowExplanation() {
  static const std::string kPrompt =
      pc::Cp866("                   Нажмите [ПРОБЕЛ] для продолжения...");
  constexpr int kPromptColor = 3;

  pc::setgraphmode(GraphMode);
  ShowPcx(kExplanationPicture);
  pc::setcolor(kPromptColor);
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::outtextxy(50, 451, kPrompt);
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
