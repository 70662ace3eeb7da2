// The flight observer that a composition root registers for its host's lab:
// it hands the flight's bodies and events on as the PC's plain lab records.
#pragma once

#include "pc/lab_feed.h"
#include "sim/flight_observer.h"
#include "state/problem.h"

namespace divebomb {

class LabForwarder : public FlightObserver {
 public:
  LabForwarder(const Problem& problem, pc::LabSink& sink) : problem_(problem), sink_(sink) {}

  void Began(Real s) override;
  void Ended() override;
  void Released(const FlightMoment& m) override;
  void PulledOut(const FlightMoment& m) override;
  void GroundTested(const GroundTestReport& r) override;
  void Frame(const FrameReport& r) override;

 private:
  Problem problem_;
  pc::LabSink& sink_;
};

}  // namespace divebomb
