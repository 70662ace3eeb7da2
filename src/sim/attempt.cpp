// A flown answer of the pupil's, as the lesson reports it to whoever keeps a
// log: the problem, the answer, the outcome and where the bomb came down.
#include "sim/attempt.h"

#include <cstdio>
#include <string>

#include "sim/variant.h"

namespace divebomb {


std::string AttemptJson(const Attempt& a, const std::string& time) {
  const Problem& p = a.problem;
  const char* outcome = a.outcome == Outcome::Hit ? "hit" : a.outcome == Outcome::Miss ? "miss" : "none";
  char off[32] = "null";
  if (a.off) std::snprintf(off, sizeof off, "%.1f", *a.off);
  // The default problem is variant 0, as in the answer key; other numbers of
  // the teacher's have none.
  const std::string variant =
      p.variant || IsDefaultNumbers(p) ? std::to_string(p.variant) : "null";
  char buf[384];
  // time comes from the host's clock as digits, '-', ':', 'T' and '+': no escaping.
  std::snprintf(buf, sizeof buf,
                "{\"time\":\"%s\",\"variant\":%s,\"h_m\":%d,\"v_ms\":%d,\"alpha_deg\":%d,"
                "\"s_m\":%d,\"exact_m\":%.1f,\"outcome\":\"%s\",\"off_m\":%s}",
                time.c_str(), variant.c_str(), p.height, p.speed, p.angle, a.s, ExactAnswer(p),
                outcome, off);
  return buf;
}

}  // namespace divebomb
