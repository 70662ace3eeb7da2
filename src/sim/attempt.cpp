// The attempt record's JSON line as the lesson's hosts write it, and the
// pupil's name that it takes.
#include "sim/attempt.h"

#include <string>

#include "pc/fixed.h"
#include "pc/json_text.h"
#include "pc/utf8.h"
#include "sim/variant.h"

namespace divebomb {

namespace {

// s as a JSON string.
std::string Quoted(std::string_view s) {
  std::string out;
  pc::AppendJsonString(out, s);
  return out;
}

}  // namespace

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Hit: return "hit";
    case Outcome::Miss: return "miss";
    case Outcome::None: break;
  }
  return "none";
}

Attempt AttemptOf(const Problem& p, int s, const std::optional<GroundTestReport>& report) {
  Attempt a{.problem = p, .s = s};
  if (report && report->outcome != Outcome::None) {
    a.outcome = report->outcome;
    // The log's sign: positive short of the target.
    if (report->landing) a.off = -report->landing->miss;
  }
  return a;
}

bool IsPupilName(std::string_view name) {
  size_t i = 0, count = 0;
  bool seen = false;
  while (i < name.size()) {
    const std::optional<char32_t> cp = pc::NextCodePoint(name, i);
    if (!cp || *cp < 0x20 || (*cp >= 0x7f && *cp < 0xa0) || *cp == 0x2028 || *cp == 0x2029) return false;
    if (++count > kPupilNameMax) return false;
    seen = seen || *cp != ' ';
  }
  return seen;
}

std::string AttemptJson(const Attempt& a, const std::string& time) {
  const Problem& p = a.problem;
  const std::string off = a.off ? pc::FixedOf(*a.off, 1) : "null";
  // The default problem is variant 0, as in the answer key; other numbers of
  // the teacher's have none.
  const std::string variant =
      p.variant || IsDefaultNumbers(p) ? std::to_string(p.variant) : "null";
  const auto n = [](int v) { return std::to_string(v); };
  const std::string exact = a.exam ? "" : ",\"exact_m\":" + pc::FixedOf(ExactAnswer(p), 1);
  return "{\"time\":" + Quoted(time) + ",\"variant\":" + variant + ",\"h_m\":" + n(p.height) +
         ",\"v_ms\":" + n(p.speed) + ",\"alpha_deg\":" + n(p.angle) + ",\"s_m\":" + n(a.s) + exact +
         ",\"outcome\":\"" + OutcomeName(a.outcome) + "\",\"off_m\":" + off +
         ",\"pupil\":" + (a.pupil.empty() ? "null" : Quoted(a.pupil)) +
         ",\"exam\":" + (a.exam ? "true" : "false") + "}";
}

}  // namespace divebomb
