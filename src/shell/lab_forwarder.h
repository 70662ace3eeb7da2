// The flight observer that a composition root registers for its host's lab:
// it hands the flight's bodies and events on as the PC's plain lab records.
#pragma once

#include "pc/lab_feed.h"
#include "sim/flight_observer.h"

namespace divebomb {

class LabForwarder : public FlightObserver {
 public:
  explicit LabForwarder(pc::LabSink& sink) : sink_(sink) {}

  void Began(const Problem& problem, Real s, bool exact_shown) override;
  void Ended() override;
  void Released(const FlightMoment& m) override;
  void PulledOut(const FlightMoment& m) override;
  void GroundTested(const GroundTestReport& r) override;
  void Frame(const FrameReport& r) override;

 private:
  pc::LabSink& sink_;
};

}  // namespace divebomb
