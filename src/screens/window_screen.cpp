// A text window over the menu: frame, lines and prompt, then the wait for a
// blank, the same steps for the full statement and help.
#include "screens/window_screen.h"

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/space_wait.h"
#include "state/globals.h"
#include "textui/cursor.h"
#include "textui/text_window.h"

namespace divebomb {

using namespace pc;

void ShowWindowScreen(const WindowScreen& screen) {
  OpenWindow(screen.x1, screen.y1, screen.x2, screen.y2, screen.background);
  HideCursor();
  textbackground(screen.background);
  for (const WindowLine& line : screen.lines) {
    textcolor(line.color);
    gotoxy(line.col, line.row);
    write(TextScreenBytes(line.text));
  }
  gotoxy(screen.prompt_col, screen.prompt_row);
  textcolor(BlinkMode ? screen.prompt_color + BLINK : screen.prompt_color);
  write(Words(kContinuePrompt));
  // Kept on purpose: the statement and help windows read every code, an
  // extended key's scan code included, as a character: Alt+D (scan code 32)
  // ends them too. They wait in readkey, with nothing to animate.
  WaitForSpace(ExtendedKey::kEachCodeCompared);
}

}  // namespace divebomb
