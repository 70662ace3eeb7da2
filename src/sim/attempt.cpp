// A flown answer of the pupil's, as the lesson reports it to whoever keeps a
// log: the problem, the answer, the outcome and where the bomb came down.
#include "sim/attempt.h"

#include <string>

#include "pc/fixed.h"
#include "sim/variant.h"

namespace divebomb {

std::string AttemptJson(const Attempt& a, const std::string& time) {
  const Problem& p = a.problem;
  const char* outcome = a.outcome == Outcome::Hit ? "hit" : a.outcome == Outcome::Miss ? "miss" : "none";
  const std::string off = a.off ? pc::FixedOf(*a.off, 1) : "null";
  // The default problem is variant 0, as in the answer key; other numbers of
  // the teacher's have none.
  const std::string variant =
      p.variant || IsDefaultNumbers(p) ? std::to_string(p.variant) : "null";
  const auto n = [](int v) { return std::to_string(v); };
  // time comes from the host's clock as digits, '-', ':', 'T' and '+': no escaping.
  return "{\"time\":\"" + time + "\",\"variant\":" + variant + ",\"h_m\":" + n(p.height) +
         ",\"v_ms\":" + n(p.speed) + ",\"alpha_deg\":" + n(p.angle) + ",\"s_m\":" + n(a.s) +
         ",\"exact_m\":" + pc::FixedOf(ExactAnswer(p), 1) + ",\"outcome\":\"" + outcome +
         "\",\"off_m\":" + off + "}";
}

}  // namespace divebomb
