// The web page's flight lab: the panel's buttons (overlay, slower, faster,
// pause, step), the hold while paused, and what the panel shows.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/common/flight_lab.h"
#include "hosts/web/browser_page.h"

namespace pc {

enum class LabAction { kOverlay = 0, kSlower = 1, kFaster = 2, kPause = 3, kStep = 4 };

class WebLab {
 public:
  explicit WebLab(BrowserPage& page);

  FlightLab& lab() { return lab_; }
  const FlightLab& lab() const { return lab_; }
  bool paused() const { return paused_; }
  // A button of the panel; false for an action it does not know.
  bool Act(int action);
  // At each wait of the host: a step whose frame has been told ends in a
  // pause. Whether the program is to be held now (the host then gives the
  // browser the thread until paused() is false).
  bool HoldNow();
  // Tells the page the panel's state when it changed since last told.
  void Tell();

 private:
  BrowserPage& page_;
  FlightLab lab_;
  bool paused_ = false;
  uint64_t step_to_frame_ = 0;
  uint64_t told_revision_ = ~uint64_t(0);
  int told_state_ = -1;
};

// The panel's state: speed, pause, overlay, and the readout of the row shown.
std::string LabStateJson(const FlightLab& lab, bool paused);
// A flight's numbers and outcome for the page's chart.
std::string LabFlightJson(const LabFlight& f);

}  // namespace pc
