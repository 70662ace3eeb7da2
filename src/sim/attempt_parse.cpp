// The attempt record's JSON line read back, for the class's tools: each field
// checked for its type and its range before anything counts it.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "sim/attempt.h"
#include "sim/variant.h"

namespace divebomb {

namespace {

using nlohmann::json;

// A whole number of the field in [lo, hi]; false for any other value, a
// number too large for 64 bits included.
bool WholeIn(const json& j, const char* name, int lo, int hi, int& out) {
  const auto it = j.find(name);
  if (it == j.end()) return false;
  // The JSON library keeps a non-negative whole number as unsigned and a negative one as signed,
  // so each kind has its own branch.
  if (it->is_number_unsigned()) {
    const uint64_t v = it->get<uint64_t>();
    // The upper bound is compared unsigned first, so the cast to int64_t cannot wrap; hi must not
    // be negative, or its own cast would become huge.
    if (v > uint64_t(hi) || int64_t(v) < lo) return false;
    out = int(v);
    return true;
  }
  // Floating values stop here: 45.0 is refused although it is whole, and so is an integer beyond
  // 64 bits, which the parser stores as floating.
  if (!it->is_number_integer()) return false;
  const int64_t v = it->get<int64_t>();
  if (v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// The match is exact, case included. "none" is a valid outcome, distinct from the nullopt of a
// missing or unknown one.
std::optional<Outcome> OutcomeOf(const json& j) {
  const auto it = j.find("outcome");
  if (it == j.end() || !it->is_string()) return std::nullopt;
  const std::string& o = it->get_ref<const std::string&>();
  if (o == "hit") return Outcome::Hit;
  if (o == "miss") return Outcome::Miss;
  if (o == "none") return Outcome::None;
  return std::nullopt;
}

// The problem of the line's variant and numbers; nothing with why set.
std::optional<Problem> ProblemOf(const json& j, std::string& why) {
  Problem p;
  if (!WholeIn(j, "h_m", kHeightMin, kHeightMax, p.height) ||
      !WholeIn(j, "v_ms", kSpeedMin, kSpeedMax, p.speed) ||
      !WholeIn(j, "alpha_deg", kAngleMin, kAngleMax, p.angle)) {
    why = "h_m, v_ms or alpha_deg is missing or not a whole number in its range";
    return std::nullopt;
  }
  const auto variant = j.find("variant");
  // A missing variant counts as null: the numbers need only lie in their ranges, and the problem
  // gets variant 0.
  if (variant == j.end() || variant->is_null()) {
    p.variant = 0;
    return p;
  }
  int n = 0;
  if (!WholeIn(j, "variant", 0, kVariantMax, n)) {
    why = "variant is not null or a whole number from 0 to " + std::to_string(kVariantMax);
    return std::nullopt;
  }
  const Problem expected = n == 0 ? kDefaultProblem : VariantProblem(n);
  if (expected.height != p.height || expected.speed != p.speed || expected.angle != p.angle) {
    why = "h_m, v_ms and alpha_deg are not those of variant " + std::to_string(n);
    return std::nullopt;
  }
  // p has not been given the number n, so the variant's own problem goes back.
  return expected;
}

}  // namespace

// Checks run in order and the first failure sets why; on success why stays untouched. Fields not
// looked up, such as exact_m, are ignored.
std::optional<AttemptLine> ParseAttemptJson(std::string_view line, std::string& why) {
  if (line.size() > kAttemptLineMax) {
    why = "longer than " + std::to_string(kAttemptLineMax / 1024) + " KB";
    return std::nullopt;
  }
  // The last argument turns exceptions off: malformed text gives a discarded value.
  const json j = json::parse(line.begin(), line.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  AttemptLine out;
  Attempt& a = out.attempt;
  const std::optional<Problem> p = ProblemOf(j, why);
  if (!p) return std::nullopt;
  a.problem = *p;
  // The answer's range depends on the problem, so the problem must be read first.
  const AnswerRange range = AdmissibleRange(a.problem);
  if (!WholeIn(j, "s_m", range.min, range.max, a.s)) {
    why = "s_m is missing or not a whole number from " + std::to_string(range.min) + " to " +
          std::to_string(range.max);
    return std::nullopt;
  }
  const std::optional<Outcome> outcome = OutcomeOf(j);
  if (!outcome) {
    why = "outcome is not hit, miss or none";
    return std::nullopt;
  }
  a.outcome = *outcome;
  const auto off = j.find("off_m");
  // Unlike pupil and exam, off_m must be present, if only as null. The limit itself passes:
  // -100000 is taken, 100000.5 refused.
  if (off == j.end() || !(off->is_null() || off->is_number()) ||
      (off->is_number() && !(std::abs(off->get<double>()) <= kOffMax))) {
    why = "off_m is missing or not null or a number of at most " + std::to_string(int(kOffMax)) + " m";
    return std::nullopt;
  }
  if (off->is_number()) a.off = off->get<double>();
  const auto pupil = j.find("pupil");
  // Missing and null both leave the name empty; an empty string is refused, since IsPupilName
  // wants a character that is not a blank.
  if (pupil != j.end() && !pupil->is_null()) {
    if (!pupil->is_string() || !IsPupilName(pupil->get_ref<const std::string&>())) {
      why = "pupil is not null or a name of 1 to " + std::to_string(kPupilNameMax) + " characters";
      return std::nullopt;
    }
    a.pupil = pupil->get<std::string>();
  }
  const auto exam = j.find("exam");
  // A missing exam leaves false, but null is refused.
  if (exam != j.end()) {
    if (!exam->is_boolean()) {
      why = "exam is not true or false";
      return std::nullopt;
    }
    a.exam = exam->get<bool>();
  }
  const auto time = j.find("time");
  // An unusable time does not reject the line: a non-string or one over 64 bytes leaves out.time
  // empty.
  if (time != j.end() && time->is_string() && time->get_ref<const std::string&>().size() <= 64)
    out.time = time->get<std::string>();
  return out;
}

}  // namespace divebomb
