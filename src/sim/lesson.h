// The lesson's data, handed by the menu to the screens that pose the problem,
// fly it and explain it: the problem, the pupil's answer and a flight listener.
#pragma once

#include <cstdint>
#include <string>

#include "sim/attempt.h"
#include "sim/flight_observer.h"
#include "state/problem.h"

namespace divebomb {

// Practice shows the exact answer freely; a test hides it (the menu's hint, the
// demonstration, the explanation) until the pupil's first hit.
enum class LessonMode { Practice, Exam };

struct Lesson {
  Problem problem{};
  // s in metres for the next flight: the pupil's last accepted answer or the
  // demonstration's; 0 before either.
  int16_t answer = 0;
  FlightObserver* observer = nullptr;  // none by default
  LessonMode mode = LessonMode::Practice;
  bool first_hit = false;  // a flight of the pupil's own answer has hit
  AttemptListener on_attempt{};  // hears each flown answer (the host's log); may be empty
  std::string pupil{};           // the pupil's name (UTF-8) for the log; empty: none given

  // Whether the exact answer may be shown: always outside a test.
  bool AnswerShown() const { return mode == LessonMode::Practice || first_hit; }
};

}  // namespace divebomb
