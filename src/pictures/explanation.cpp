// The explanation screen: the picture file or the sheet drawn for the problem,
// then the prompt in colour 3, blue, or flickering red and yellow in blink mode.
#include "pictures/explanation.h"

#include <string>

#include "lang/language.h"
#include "pc/console.h"
#include "pc/ega_palette.h"
#include "pc/graph.h"
#include "pc/space_wait.h"
#include "pictures/explanation_words.h"
#include "pictures/pcx_display.h"
#include "pictures/physics_sheet.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "textui/words.h"

namespace divebomb {

bool DrawFixedSheet = false;

void ShowExplanation(const Lesson& lesson) {
  const std::string prompt = "                   " + PictureWords(kContinuePrompt);
  constexpr int kPromptColor = 3;

  pc::setgraphmode(GraphMode);
  // The fixed problem's Russian sheet comes from its picture file; any other
  // problem's, and every sheet in another language, is drawn now with the same
  // drawing code, as is the fixed one's where there is no picture file.
  if (IsDefaultNumbers(lesson.problem) && &lang::CurrentLanguage() == &lang::Russian() &&
      !DrawFixedSheet)
    ShowPcx(kExplanationPicture);
  else
    DrawPhysicsSheet(lesson.problem);
  pc::setcolor(kPromptColor);
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::outtextxy(50, 451, prompt);
  pc::SetPaletteReg(kPromptColor, 0, 0, 2);  // blue, whatever the picture said
  NoteExplanation(lesson.problem);

  // Kept on purpose: the explanation screen alone drops an extended key's two
  // codes together, so no extended key ends it (Alt+D ends the title). It polls
  // also without blink mode, where nothing moves between the polls.
  pc::WaitForSpace(pc::ExtendedKey::kBothDropped, [] {
    if (!BlinkMode) return;
    if (pc::random(2) == 1)
      pc::SetPaletteReg(kPromptColor, 3, 0, 0);  // red
    else
      pc::SetPaletteReg(kPromptColor, 3, 3, 0);  // yellow
  });
  pc::restorecrtmode();
}

}  // namespace divebomb
