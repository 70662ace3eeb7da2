// The lesson's data, handed by the menu to the screens that pose the problem,
// fly it and explain it: the problem, the pupil's answer and a flight listener.
#pragma once

#include <cstdint>

#include "sim/flight_observer.h"
#include "state/problem.h"

namespace divebomb {

struct Lesson {
  Problem problem{};
  // s in metres for the next flight: the pupil's last accepted answer or the
  // demonstration's; 0 before either.
  int16_t answer = 0;
  FlightObserver* observer = nullptr;  // none by default
};

}  // namespace divebomb
