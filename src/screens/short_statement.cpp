// The short statement: the data in school layout, the prompt for s, the answer
// field, and the bombing run with an accepted answer.
#include "screens/short_statement.h"

#include "platform/colors.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "state/globals.h"
#include "sim/bombing_run.h"
#include "textui/answer_field.h"
#include "textui/cursor.h"

namespace divebomb {

using namespace pc;

namespace {

// The problem's fixed data as the pupil reads them: metres, metres per second,
// degrees.
constexpr long kHeight = 5000;
constexpr long kSpeed = 250;
constexpr long kAngleDeg = 45;
constexpr int kNumberWidth = 5;

// One row of given values: name, number, unit, and the bar closing the column
// in column 17. "Є" is character 242 (alpha), "°" is 248.
void WriteGiven(const char* name, long value, const char* unit) {
  write(Cp866(name));
  write(value, kNumberWidth);
  write(Cp866(unit));
  writeln(Cp866("  │"));
}

}  // namespace

void ShowShortStatement() {
  textcolor(WHITE);
  textbackground(BLACK);
  clrscr();
  WriteGiven(" h = ", kHeight, " м  ");
  WriteGiven(" v = ", kSpeed, " м/с");
  WriteGiven(" Є = ", kAngleDeg, " °  ");
  writeln(Cp866("────────────────┤"));
  writeln(Cp866(" s - ?          │"));

  textcolor(YELLOW);
  gotoxy(10, 18);
  ShowCursor();
  write(Cp866("Введите, пожалуйста, значение s (700 < s < 6500): "));

  int16_t s = 0;
  ReadAnswer(s);
  if (s == 0) return;
  AnswerS = s;
  PlayBombingRun();
}

}  // namespace divebomb
