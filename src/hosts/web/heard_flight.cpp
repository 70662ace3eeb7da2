// The flight's reports for the page's flight sounds: the lab's records passed
// on unchanged, the bomb's heights and the events told to the page beside them.
#include "hosts/web/heard_flight.h"

namespace pc {

void HeardFlight::FlightFrame(const LabFrame& f) {
  next_.FlightFrame(f);
  for (const LabSample& s : f.bodies)
    if (s.body == LabBody::kBomb) page_.FlightHeard(int(HeardEvent::kBombHeight), s.y);
}

void HeardFlight::FlightEvent(const LabEvent& e) {
  next_.FlightEvent(e);
  switch (e.kind) {
    case LabEventKind::kRelease: page_.FlightHeard(int(HeardEvent::kRelease), e.y); break;
    case LabEventKind::kPullOut: page_.FlightHeard(int(HeardEvent::kPullOut), e.y); break;
    case LabEventKind::kHit:
    case LabEventKind::kMiss:
      page_.FlightHeard(int(e.on_target ? HeardEvent::kLandedOnTarget : HeardEvent::kLanded), e.miss);
      break;
    case LabEventKind::kKeyEnded: page_.FlightHeard(int(HeardEvent::kCut), 0); break;
  }
}

}  // namespace pc
