// The truth of a posted answer: checked against the pupil's variant, then
// flown through the real run on a fresh machine.
#include "classserver/flight_judge.h"

#include "classkit/answer_key.h"
#include "classkit/flight_probe.h"
#include "sim/variant.h"

namespace divebomb {

// Judges a post by the pupil's own variant: Refusal rebuilds the problem from it and compares the
// post's numbers, and Judge flies the answer only if nothing was refused. Refusal takes no lock,
// so callers may use it alone before a flight. A Verdict's hit and off count only when its error
// is empty.
std::string FlightJudge::Refusal(const AttemptPost& post, int pupil_variant) {
  if (post.variant != pupil_variant)
    return "variant " + std::to_string(post.variant) + " is not this pupil's (variant " +
           std::to_string(pupil_variant) + ")";
  const Problem p = KeyProblem(pupil_variant);
  if (post.height != p.height || post.speed != p.speed || post.angle != p.angle)
    return "h, v and alpha are not those of variant " + std::to_string(pupil_variant) +
           " (h = " + std::to_string(p.height) + " m, v = " + std::to_string(p.speed) +
           " m/s, alpha = " + std::to_string(p.angle) + " degrees)";
  const AnswerRange range = AdmissibleRange(p);
  // Both ends are admitted: for a range of 10-20, 10 and 20 pass while 9 and 21 are refused.
  if (post.s < range.min || post.s > range.max)
    return "s = " + std::to_string(post.s) + " m is outside the admissible answers " +
           std::to_string(range.min) + "-" + std::to_string(range.max) + " m";
  return "";
}

Verdict FlightJudge::Judge(const AttemptPost& post, int pupil_variant) {
  Verdict v;
  v.error = Refusal(post, pupil_variant);
  if (!v.error.empty()) return v;
  const Problem p = KeyProblem(pupil_variant);
  Landing l;
  {
    // Covers the flight alone, so refused posts never wait for another pupil's flight.
    std::lock_guard lock(mutex_);
    l = FlyOnFreshMachine(data_dir_, p, post.s);
  }
  // Reported as an error, so RecordOf stores nothing for it.
  if (l.outcome == Outcome::None) {
    v.error = "the flight of s = " + std::to_string(post.s) + " m gave no outcome";
    return v;
  }
  v.hit = l.outcome == Outcome::Hit;
  // A miss of -12 becomes 12, an answer 12 m short.
  v.off = -double(l.miss);  // the log's sign: positive short of the target
  return v;
}

}  // namespace divebomb
