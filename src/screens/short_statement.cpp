// The short statement: the data in school layout, the prompt for s, the answer
// field, and the bombing run with an accepted answer.
#include "screens/short_statement.h"

#include <optional>
#include <string>

#include "pc/colors.h"
#include "pc/console.h"
#include "sim/attempt.h"
#include "sim/bombing_run.h"
#include "sim/variant.h"
#include "textui/answer_field.h"
#include "textui/cursor.h"
#include "textui/words.h"

namespace divebomb {

using namespace pc;

namespace {

constexpr int kNumberWidth = 5;
// A numbered variant is named at the top right, clear of the data and the prompt.
constexpr int kVariantRow = 1;
constexpr int kVariantRight = 80;

// One row of given values: name, number, unit in three columns, and the bar
// closing the column in column 17.
void WriteGiven(const char* name, long value, const char* unit) {
  write(Words(name));
  write(value, kNumberWidth);
  std::string u = " " + Words(unit);
  u.resize(4, ' ');
  write(u);
  writeln(Words("  │"));
}

// A hit opens the test's locked screens; every flight goes to the log.
void ReportAttempt(Lesson& lesson, int s, const std::optional<GroundTestReport>& report) {
  Attempt a = AttemptOf(lesson.problem, s, report);
  a.pupil = lesson.pupil;
  a.exam = lesson.mode == LessonMode::Exam;
  if (a.outcome == Outcome::Hit) lesson.first_hit = true;
  if (lesson.on_attempt) lesson.on_attempt(a);
}

// Passes every report on to the lesson's own listener and reports the attempt
// as soon as the ground test tells its outcome, before the closing prompt (a
// page closed at the result keeps it).
class GroundTestWatch : public RelayObserver {
 public:
  GroundTestWatch(FlightObserver* next, Lesson& lesson, int s) : RelayObserver(next), lesson_(lesson), s_(s) {}
  void GroundTested(const GroundTestReport& r) override {
    RelayObserver::GroundTested(r);
    if (!reported_) ReportAttempt(lesson_, s_, r);
    reported_ = true;
  }
  // A flight cut short before its ground test: the attempt without an outcome.
  void Finish() {
    if (!reported_) ReportAttempt(lesson_, s_, std::nullopt);
    reported_ = true;
  }

 private:
  Lesson& lesson_;
  int s_;
  bool reported_ = false;
};

}  // namespace

void ShowShortStatement(Lesson& lesson) {
  textcolor(WHITE);
  textbackground(BLACK);
  clrscr();
  const Problem& p = lesson.problem;
  // TRANSLATORS: unit of the height and distance on the short statement and
  // the explanation sheet. Room: 3 columns.
  WriteGiven(" h = ", p.height, N_("м"));
  // TRANSLATORS: unit of the speed on the short statement and the
  // explanation sheet. Room: 3 columns.
  WriteGiven(" v = ", p.speed, N_("м/с"));
  WriteGiven(" α = ", p.angle, "°");
  writeln(Words("────────────────┤"));
  writeln(Words(" s - ?          │"));
  if (p.variant != 0) {
    // TRANSLATORS: the number of a problem variant, at the top right of the
    // short statement; %s is a number up to 999. Room: 60 columns.
    const std::string name = Fill(Words(N_("Вариант %s")), {std::to_string(p.variant)});
    gotoxy(kVariantRight + 1 - int(name.size()), kVariantRow);
    write(name);
  }

  const AnswerRange range = AdmissibleRange(p);
  textcolor(YELLOW);
  gotoxy(10, 18);
  ShowCursor();
  // Kept on purpose: the prompt says "<" while both bounds are admitted.
  // TRANSLATORS: the prompt for the answer on the short statement, followed
  // on its row by the pupil's four digits; %s are the lowest and highest answer
  // taken, up to four digits each. Room: 66 columns with the numbers.
  write(Fill(Words(N_("Введите, пожалуйста, значение s (%s < s < %s): ")),
             {std::to_string(range.min), std::to_string(range.max)}));

  int16_t s = 0;
  ReadAnswer(s, range.min, range.max);
  if (s == 0) return;
  lesson.answer = s;
  // The flight's own listener hears it as before; the watch reports the
  // attempt for the test mode and the attempt log.
  GroundTestWatch watch(lesson.observer, lesson, s);
  Lesson flown = lesson;
  flown.observer = &watch;
  PlayBombingRun(flown);
  watch.Finish();
}

}  // namespace divebomb
