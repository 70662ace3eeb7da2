// The flight as the page may make it heard: a lab listener in front of the
// lab's own that tells the page each frame's bomb height and the flight's events.
#pragma once

#include "hosts/web/browser_page.h"
#include "pc/lab_feed.h"

namespace pc {

// What the page hears (BrowserPage::FlightHeard), with the value it comes with.
enum class HeardEvent : int {
  kBombHeight = 0,      // a frame's bomb height, m
  kRelease = 1,         // the bomb let go: its height, m
  kPullOut = 2,         // the plane pulls out of its dive: its height, m
  kLanded = 3,          // the bomb's landing: its miss (x - s), m
  kLandedOnTarget = 4,  // the landing said as on the target: its miss, m
  kCut = 5,             // a key ended the flight before the landing
};

class HeardFlight : public LabSink {
 public:
  HeardFlight(LabSink& next, BrowserPage& page) : next_(next), page_(page) {}
  void FlightBegan(const LabFlightStart& s) override { next_.FlightBegan(s); }
  void FlightFrame(const LabFrame& f) override;
  void FlightEvent(const LabEvent& e) override;
  void FlightEnded() override { next_.FlightEnded(); }

 private:
  LabSink& next_;
  BrowserPage& page_;
};

}  // namespace pc
