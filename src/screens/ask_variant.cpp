// The question before the title when the lesson starts for a card: the number
// of the pupil's variant, typed into a window in the menu's look.
#include "screens/ask_variant.h"

#include <optional>

#include "pc/colors.h"
#include "pc/console.h"
#include "sim/variant.h"
#include "textui/answer_field.h"
#include "textui/cursor.h"
#include "textui/text_window.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

Problem AskVariant() {
  // The menu's shaded backdrop and a magenta window with a yellow title.
  window(1, 1, 80, 25);
  FillWindow(177, 7);
  OpenWindow(18, 9, 62, 15, MAGENTA);
  textcolor(YELLOW);
  gotoxy(33, 9);
  // TRANSLATORS: the heading of the window that asks for the card's variant,
  // on its top frame from column 33. Room: 29 columns.
  write(Words(N_("В А Р И А Н Т")));
  textcolor(WHITE);
  textbackground(MAGENTA);
  gotoxy(21, 11);
  // TRANSLATORS: the question for the card's variant, in a window of fixed
  // size. Room: 41 columns.
  write(Words(N_("Номер варианта с вашей карточки")));
  gotoxy(21, 12);
  // TRANSLATORS: under the question: the numbers taken and the keys. Room: 41 columns.
  write(Words(N_("(0-999; Enter или Esc: основная задача)")));
  textcolor(YELLOW);
  gotoxy(38, 14);
  ShowCursor();
  const std::optional<int> n = ReadNumber(kVariantMax);
  HideCursor();
  textbackground(BLACK);
  textcolor(WHITE);
  clrscr();
  if (!n || *n == 0) return kDefaultProblem;
  return VariantProblem(*n);
}

}  // namespace divebomb
