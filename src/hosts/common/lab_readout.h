// The lab's readout box: placed from the problem where the flight's pictures
// do not pass, and its lines (time, the body shown, the landing, the scales).
#pragma once

#include <string>
#include <vector>

#include "hosts/common/flight_lab.h"
#include "pc/lab_feed.h"

namespace pc {

// The box's size in picture pixels: 30 columns of the 8x8 font, 10 lines.
constexpr double kReadoutW = 248, kReadoutLine = 10, kReadoutLines = 10;
constexpr double kReadoutH = kReadoutLine * kReadoutLines + 6;

// The box's corner (and size) in the 640x480 picture: of the places clear of
// the result card, the prompt, the target and the explosion's rows, the one
// that the fewest of the bodies' pictures along their paths meet, nearest the
// bottom left. Worked out once for a flight's start.
LabArea ReadoutPlace(const LabFlightStart& s);

// How far the bomb came down from the target, for the readout (UTF-8).
std::string LandingReadout(const LabEvent& landing);

// The readout's lines (UTF-8) for the row shown (null before the first
// frame), with the time scale of the flight's clock to the host's (0: not said).
std::vector<std::string> ReadoutLines(const LabFlight& f, const LabRow* row, double time_scale);

}  // namespace pc
