// The notice of a test: the demonstration and the explanation, which show the
// exact answer, open only after the pupil's first hit.
#include "screens/locked_notice.h"

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "screens/prompt_wait.h"
#include "textui/cursor.h"
#include "textui/text_window.h"

namespace divebomb {

using namespace pc;

void ShowLockedNotice(Locked what) {
  // The full statement's window, in red: the same frame and prompt.
  OpenWindow(20, 10, 70, 15, RED);
  HideCursor();
  textcolor(WHITE);
  textbackground(RED);
  gotoxy(22, 11);
  write(Cp866(what == Locked::Demonstration ? "Демонстрация откроется после"
                                            : "Физическое объяснение откроется после"));
  gotoxy(22, 12);
  write(Cp866("вашего первого попадания в цель."));
  gotoxy(22, 13);
  write(Cp866("Сначала решите задачу сами (Краткое условие)."));
  PromptAndWaitForSpace(24, 15, YELLOW, Cp866("Нажмите [ПРОБЕЛ] для продолжения..."));
}

}  // namespace divebomb
