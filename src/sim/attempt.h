// The attempt record: a flown answer of the pupil's as the lesson reports it,
// and its one JSON line in the attempt log, written and read here alone.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sim/flight_observer.h"
#include "sim/outcome.h"
#include "state/problem.h"
#include "state/real.h"

namespace divebomb {

struct Attempt {
  Problem problem;
  int s = 0;                        // the pupil's answer, metres
  Outcome outcome = Outcome::None;  // None: a key ended the flight first
  std::optional<Real> off{};        // the target's x minus the landing's; positive: short of it
  std::string pupil{};              // the pupil's name (UTF-8); empty when none was given
  bool exam = false;                // flown in a test: the line leaves the exact answer out
};

// The attempt at answer s of problem p as the flight's ground test decided it
// (none: a key ended the flight first); no pupil, not a test.
Attempt AttemptOf(const Problem& p, int s, const std::optional<GroundTestReport>& report);

// Called after each flight of the short statement's answer; empty: nobody listens.
using AttemptListener = std::function<void(const Attempt&)>;

// The longest line the log's readers take, its line end not counted.
constexpr size_t kAttemptLineMax = 64 * 1024;
// The longest pupil's name, in characters (code points).
constexpr size_t kPupilNameMax = 40;
// |off_m| beyond this is no landing of the lesson's (the screen is 12.8 km wide).
constexpr Real kOffMax = 100000;

// Whether name is a pupil's name the record takes: valid UTF-8, 1 to
// kPupilNameMax characters, no control character, not only blanks.
bool IsPupilName(std::string_view name);

// The record's word for an outcome: "hit", "miss" or "none".
const char* OutcomeName(Outcome o);

// The attempt as one JSON object (no line end), with the time given as text:
// {"time":…,"variant":N|null,"h_m":…,"v_ms":…,"alpha_deg":…,"s_m":…,
// "exact_m":…,"outcome":"hit"|"miss"|"none","off_m":…|null,"pupil":…|null,
// "exam":false|true}; a test's line has no "exact_m".
std::string AttemptJson(const Attempt& a, const std::string& time);

// One line of the log read back.
struct AttemptLine {
  Attempt attempt;
  std::string time;  // as written; empty when the line has none
};

// Reads one line (without its line end). Nothing, with why set, when it is not
// one JSON object of the record's fields and types, when a number lies outside
// the lesson's ranges (the answer outside the problem's admissible ones, a
// variant whose numbers are not that variant's), or when it is longer than
// kAttemptLineMax. Lines of older logs, without "pupil" and "exam", are read.
std::optional<AttemptLine> ParseAttemptJson(std::string_view line, std::string& why);

}  // namespace divebomb
