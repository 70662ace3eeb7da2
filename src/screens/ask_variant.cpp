// The questions before the title when the lesson starts for a card: the number
// of the pupil's variant and the pupil's name, typed into windows in the
// menu's look.
#include "screens/ask_variant.h"

#include <optional>

#include "pc/code_page.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/keys.h"
#include "sim/attempt.h"
#include "sim/variant.h"
#include "textui/answer_field.h"
#include "textui/cursor.h"
#include "textui/text_window.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

namespace {

// The name's field: from column 21 to the window's inside edge.
constexpr int kNameColumn = 21;
constexpr size_t kNameRoom = 40;

// The menu's shaded backdrop and a magenta window with a yellow heading and
// two white lines; the cursor then stands where the answer goes, in yellow.
void OpenQuestion(const char* heading, const char* question, const char* keys, int col) {
  window(1, 1, 80, 25);
  FillWindow(177, 7);
  OpenWindow(18, 9, 62, 15, MAGENTA);
  textcolor(YELLOW);
  gotoxy(33, 9);
  write(Words(heading));
  textcolor(WHITE);
  textbackground(MAGENTA);
  gotoxy(21, 11);
  write(Words(question));
  gotoxy(21, 12);
  write(Words(keys));
  textcolor(YELLOW);
  gotoxy(col, 14);
  ShowCursor();
}

void CloseQuestion() {
  HideCursor();
  textbackground(BLACK);
  textcolor(WHITE);
  clrscr();
}

// The characters typed at the cursor, in the code page, until Enter (the
// text) or Esc (nothing); Backspace takes the last one back.
std::optional<std::string> ReadText(size_t room) {
  const int x0 = wherex(), y0 = wherey();
  std::string text;
  for (;;) {
    const uint8_t ch = readkey();
    if (ch == 0) {
      readkey();  // the scan code of an arrow or function key: nothing to do
    } else if (ch == kCharEnter) {
      return text;
    } else if (ch == kCharEsc) {
      return std::nullopt;
    } else if (ch == kCharBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      gotoxy(x0 + int(text.size()), y0);
      write(" ");
      gotoxy(x0 + int(text.size()), y0);
    } else if (ch >= ' ' && ch != 127 && text.size() < room) {
      text += char(ch);
      gotoxy(x0, y0);
      write(text);
    }
  }
}

}  // namespace

Problem AskVariant() {
  // TRANSLATORS: the heading of the window that asks for the card's variant,
  // on its top frame from column 33. Room: 29 columns.
  OpenQuestion(N_("В А Р И А Н Т"),
               // TRANSLATORS: the question for the card's variant, in a window of fixed
               // size. Room: 41 columns.
               N_("Номер варианта с вашей карточки"),
               // TRANSLATORS: under the question: the numbers taken and the keys. Room: 41 columns.
               N_("(0-999; Enter или Esc: основная задача)"), 38);
  const std::optional<int> n = ReadNumber(kVariantMax);
  CloseQuestion();
  if (!n || *n == 0) return kDefaultProblem;
  return VariantProblem(*n);
}

std::string AskPupilName() {
  // TRANSLATORS: the heading of the window that asks for the pupil's name,
  // on its top frame from column 33. Room: 29 columns.
  OpenQuestion(N_("У Ч Е Н И К"),
               // TRANSLATORS: the question for the pupil's name (it goes into
               // the teacher's log), in a window of fixed size. Room: 41 columns.
               N_("Ваши фамилия и имя для журнала"),
               // TRANSLATORS: under the question: the keys. Room: 41 columns.
               N_("(Enter: дальше; Esc: без имени)"), kNameColumn);
  const std::optional<std::string> typed = ReadText(kNameRoom);
  CloseQuestion();
  const std::string name = typed ? ToUtf8(*typed, ActiveCodePage()) : "";
  return IsPupilName(name) ? name : "";
}

}  // namespace divebomb
