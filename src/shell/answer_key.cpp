// The answer key: every admissible answer flown through the bombing run on a
// fresh machine, up to its outcome; the hits give the window.
#include "shell/answer_key.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "pc/graph.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "state/globals.h"

namespace divebomb {

namespace {

// Flies one answer from reset globals and a newly opened graphics mode. A flight that stops
// without a result returns None, which FlyAnswerKey counts as incomplete.
Outcome FlyToOutcome(const Problem& p, int16_t s) {
  ResetGlobals();
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  FlightState f;
  SetUpFlight(f, {.problem = p, .answer = s});
  // The frame runs before the result is tested, so the frame that decides the outcome is also the
  // last one flown.
  while (FlightFrame(f) && f.Result == Outcome::None) {
  }
  FreeSprites();
  return f.Result;
}

std::string Decimal1(Real x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", x);
  return buf;
}

}  // namespace

Problem KeyProblem(int n) { return n == 0 ? kDefaultProblem : VariantProblem(n); }

// Tries both bounds of the range and every whole number between them, one fresh machine per
// flight.
AnswerKeyRow FlyAnswerKey(const Problem& p, const FreshMachine& fresh) {
  AnswerKeyRow row;
  row.problem = p;
  row.exact = ExactAnswer(p);
  const AnswerRange range = AdmissibleRange(p);
  row.range_min = range.min;
  row.range_max = range.max;
  for (int s = range.min; s <= range.max; ++s) {
    Outcome o = Outcome::None;
    // The lambda writes to o by reference, so fresh has to run it before returning; if the body
    // never ran, o would stay None.
    fresh([&] { o = FlyToOutcome(p, int16_t(s)); });
    switch (o) {
      case Outcome::Hit:
        // This test needs the previous hit_max, so it comes before the update. Hits at 100, 101
        // and 103 break the window at 103, since 103 is not 101 + 1, yet hit_min and hit_max still
        // end as 100 and 103.
        if (row.hits > 0 && s != row.hit_max + 1) row.window_whole = false;
        if (row.hits++ == 0) row.hit_min = s;
        row.hit_max = s;
        break;
      case Outcome::Miss: ++row.misses; break;
      case Outcome::None: ++row.incomplete; break;
    }
  }
  return row;
}

std::string AnswerKeyHeader(bool csv) {
  return csv ? "N,h,v,alpha,s,admissible_min,admissible_max,hit_min,hit_max\n"
             : "| N | h, m | v, m/s | α, ° | s, m | admissible s, m | hit window, m |\n"
               "|---:|---:|---:|---:|---:|---|---|\n";
}

std::string AnswerKeyLine(int n, const AnswerKeyRow& r, bool csv) {
  const Problem& p = r.problem;
  // Teacher's numbers may leave no answer short of the window that misses.
  const char* mark = !csv && !CanMissShort(p) ? " (no short miss)" : "";
  // Both formats take the same arguments in the same order. The mark is empty for CSV, which keeps
  // its last field a plain number.
  char buf[192];
  std::snprintf(buf, sizeof buf,
                csv ? "%d,%d,%d,%d,%s,%d,%d,%d,%d%s\n" : "| %d | %d | %d | %d | %s | %d–%d | %d–%d%s |\n",
                n, p.height, p.speed, p.angle, Decimal1(r.exact).c_str(), r.range_min, r.range_max,
                r.hit_min, r.hit_max, mark);
  return buf;
}

// Compares the rounded answer, as flights use whole numbers only. A row without hits is still
// reported as "whole", because no gap was met, but it fails through inside.
std::string AnswerKeyFault(int n, const AnswerKeyRow& r) {
  const int exact = RoundedAnswer(r.problem);
  const bool inside = r.hits > 0 && exact >= r.hit_min && exact <= r.hit_max;
  if (r.incomplete == 0 && r.window_whole && inside) return "";
  return "variant " + std::to_string(n) + ": " + std::to_string(r.incomplete) +
         " flights without an outcome, hit window " + (r.window_whole ? "whole" : "broken") +
         ", exact answer " + std::to_string(exact) + (inside ? " inside it" : " outside it") + "\n";
}

}  // namespace divebomb
