// The answer key: every admissible answer flown through the bombing run on a
// fresh machine, up to its outcome; the hits give the window.
#include "shell/answer_key.h"

#include <cstdint>
#include <string>

#include "platform/graph.h"
#include "sim/flight.h"
#include "sim/sprite_set.h"
#include "sim/variant.h"
#include "state/globals.h"

namespace divebomb {

namespace {

Outcome FlyToOutcome(const Problem& p, int16_t s) {
  ResetGlobals();
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  FlightState f;
  SetUpFlight(f, s, p);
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

AnswerKeyRow FlyAnswerKey(const Problem& p, const FreshMachine& fresh) {
  AnswerKeyRow row;
  row.problem = p;
  row.exact = ExactAnswer(p);
  const AnswerRange range = AdmissibleRange(p);
  row.range_min = range.min;
  row.range_max = range.max;
  for (int s = range.min; s <= range.max; ++s) {
    Outcome o = Outcome::None;
    fresh([&] { o = FlyToOutcome(p, int16_t(s)); });
    switch (o) {
      case Outcome::Hit:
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

int PrintAnswerKey(int from, int to, bool csv, const FreshMachine& fresh, std::FILE* out) {
  if (csv)
    std::fputs("N,h,v,alpha,s,admissible_min,admissible_max,hit_min,hit_max\n", out);
  else
    std::fputs(
        "| N | h, m | v, m/s | α, ° | s, m | admissible s, m | hit window, m |\n"
        "|---:|---:|---:|---:|---:|---|---|\n",
        out);
  int faults = 0;
  for (int n = from; n <= to; ++n) {
    const AnswerKeyRow r = FlyAnswerKey(KeyProblem(n), fresh);
    const Problem& p = r.problem;
    const std::string s = Decimal1(r.exact);
    if (csv)
      std::fprintf(out, "%d,%d,%d,%d,%s,%d,%d,%d,%d\n", n, p.height, p.speed, p.angle, s.c_str(),
                   r.range_min, r.range_max, r.hit_min, r.hit_max);
    else
      std::fprintf(out, "| %d | %d | %d | %d | %s | %d–%d | %d–%d |\n", n, p.height, p.speed,
                   p.angle, s.c_str(), r.range_min, r.range_max, r.hit_min, r.hit_max);
    std::fflush(out);
    const int rounded = RoundedAnswer(p);
    if (r.incomplete > 0 || !r.window_whole || r.hits == 0 || rounded < r.hit_min ||
        rounded > r.hit_max) {
      ++faults;
      std::fprintf(stderr,
                   "variant %d: %d flights without an outcome, hit window %s, exact answer %d %s\n",
                   n, r.incomplete, r.window_whole ? "whole" : "broken", rounded,
                   rounded >= r.hit_min && rounded <= r.hit_max ? "inside" : "outside");
    }
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace divebomb
