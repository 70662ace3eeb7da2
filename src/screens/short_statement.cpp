// The short statement: the data in school layout, the prompt for s, the answer
// field, and the bombing run with an accepted answer.
#include "screens/short_statement.h"

#include <optional>
#include <string>

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/cp866.h"
#include "sim/attempt.h"
#include "sim/bombing_run.h"
#include "sim/run_constants.h"
#include "sim/variant.h"
#include "state/exam.h"
#include "textui/answer_field.h"
#include "textui/cursor.h"

namespace divebomb {

using namespace pc;

namespace {

constexpr int kNumberWidth = 5;
// A numbered variant is named at the top right, clear of the data and the prompt.
constexpr int kVariantRow = 1;
constexpr int kVariantRight = 80;

// One row of given values: name, number, unit, and the bar closing the column
// in column 17. "Є" is character 242 (alpha), "°" is 248.
void WriteGiven(const char* name, long value, const char* unit) {
  write(Cp866(name));
  write(value, kNumberWidth);
  write(Cp866(unit));
  writeln(Cp866("  │"));
}

// Passes every report on to the lesson's own listener and keeps the ground test.
class GroundTestWatch : public RelayObserver {
 public:
  using RelayObserver::RelayObserver;
  void GroundTested(const GroundTestReport& r) override {
    report = r;
    RelayObserver::GroundTested(r);
  }
  std::optional<GroundTestReport> report;
};

// A hit opens the test's locked screens; every flight goes to the log.
void ReportAttempt(const Problem& p, int s, const std::optional<GroundTestReport>& report) {
  Attempt a{p, s, Outcome::None, std::nullopt};
  if (report && report->outcome != GroundOutcome::KeyEnded) {
    a.outcome = report->outcome == GroundOutcome::Hit ? Outcome::Hit : Outcome::Miss;
    // landing_x is measured from below the release towards the target; the
    // run's X from the target, away from it.
    if (report->landing_x) a.off = Real(s) - *report->landing_x - kHitCentre;
  }
  if (a.outcome == Outcome::Hit) FirstHitMade = true;
  if (OnAttempt) OnAttempt(a);
}

}  // namespace

void ShowShortStatement(Lesson& lesson) {
  textcolor(WHITE);
  textbackground(BLACK);
  clrscr();
  const Problem& p = lesson.problem;
  WriteGiven(" h = ", p.height, " м  ");
  WriteGiven(" v = ", p.speed, " м/с");
  WriteGiven(" Є = ", p.angle, " °  ");
  writeln(Cp866("────────────────┤"));
  writeln(Cp866(" s - ?          │"));
  if (p.variant != 0) {
    const std::string name = Cp866("Вариант ") + std::to_string(p.variant);
    gotoxy(kVariantRight + 1 - int(name.size()), kVariantRow);
    write(name);
  }

  const AnswerRange range = AdmissibleRange(p);
  textcolor(YELLOW);
  gotoxy(10, 18);
  ShowCursor();
  // Kept on purpose: the prompt says "<" while both bounds are admitted.
  write(Cp866("Введите, пожалуйста, значение s (") + std::to_string(range.min) + " < s < " +
        std::to_string(range.max) + "): ");

  int16_t s = 0;
  ReadAnswer(s, range.min, range.max);
  if (s == 0) return;
  lesson.answer = s;
  // The flight's own listener hears it as before; the watch keeps the ground
  // test for the test mode and the attempt log.
  GroundTestWatch watch(lesson.observer);
  Lesson flown = lesson;
  flown.observer = &watch;
  PlayBombingRun(flown);
  ReportAttempt(p, s, watch.report);
}

}  // namespace divebomb
