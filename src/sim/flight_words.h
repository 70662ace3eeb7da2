// The flight in words, for the screen's description: its start, the release
// of the bomb, and the outcome with how far from the target the bomb fell.
#pragma once

#include <cstdint>
#include <string>

#include "sim/flight_observer.h"
#include "state/real.h"

namespace divebomb {

// UTF-8. miss: where the bomb came down less the target's x (Landing::miss):
// positive beyond the target, negative short of it.
std::string FlightStartWords(int16_t s);
std::string ReleaseWords(int16_t s, Real height);
std::string OutcomeWords(Outcome outcome, int16_t s, Real miss);

// Gives the flight's words to the machine as the graphics screen's
// description, and passes every report on to the lesson's own observer.
class SpokenFlight : public RelayObserver {
 public:
  SpokenFlight(int16_t s, FlightObserver* next);
  void Released(const FlightMoment& m) override;
  void GroundTested(const GroundTestReport& r) override;

 private:
  int16_t s_;
};

}  // namespace divebomb
