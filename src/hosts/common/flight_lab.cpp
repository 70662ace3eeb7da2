// Recording the flights the program tells of, and their data as CSV.
#include "hosts/common/flight_lab.h"

#include "pc/fixed.h"

namespace pc {

// Keeps the record of one flight as it is told and derives a readout row, CSV text and a clock
// ratio from it. FlightBegan must come first: it swaps in a blank record, and frames, events and
// the end are dropped before that. A key that cuts a flight short is stored in ground like a hit
// or miss, so Landing filters it out and the CSV then gets no landing row.
std::optional<LabEvent> LabFlight::Landing() const {
  if (ground && ground->kind != LabEventKind::kKeyEnded) return ground;
  return std::nullopt;
}

const LabRow* LabFlight::Shown() const {
  const LabRow* shown = nullptr;
  // Going backwards, the newest bomb row wins even over plane rows told after it; a plane row
  // counts only if its time equals the last frame's clock.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (it->sample.body == LabBody::kBomb) return &*it;
    if (!shown && it->t == t) shown = &*it;
  }
  return shown;
}

const char* LabBodyName(LabBody b) {
  switch (b) {
    case LabBody::kPlaneLevel: return "plane_level";
    case LabBody::kPlaneDive: return "plane_dive";
    case LabBody::kBomb: break;
  }
  return "bomb";
}

std::string TelemetryCsv(const LabFlight& f) {
  std::string out = "t_s,body,x_m,y_m,vx_ms,vy_ms\n0.00,target," + FixedOf(f.start.s, 3) + ",0.000,0.000,0.000\n";
  for (const LabRow& r : f.rows) {
    const LabSample& s = r.sample;
    out += FixedOf(r.t, 2) + ',' + LabBodyName(s.body);
    for (double v : {s.x, s.y, s.vx, s.vy}) out += ',' + FixedOf(v, 3);
    out += '\n';
  }
  // Where the bomb's fall meets the ground, after the last frame's rows.
  if (const auto g = f.Landing()) {
    out += FixedOf(g->t, 2) + ",landing";
    for (double v : {g->x, 0.0, g->vx, g->vy}) out += ',' + FixedOf(v, 3);
    out += '\n';
  }
  return out;
}

double FlightLab::time_scale() const {
  if (!has_flight_ || flight_.start.frame_wait_s <= 0) return 0;
  // If StretchUs(1000) gives 1000000, host_s is 1, and frames of 0.85 s shown every 0.1 s give
  // 8.5.
  const double host_s = double(speed_.StretchUs(1000)) / 1e6;  // for a second of the program's
  return flight_.start.frame_s / flight_.start.frame_wait_s / host_s;
}

void FlightLab::FlightBegan(const LabFlightStart& s) {
  flight_ = LabFlight{};
  flight_.start = s;
  has_flight_ = true;
  on_screen_ = true;
  ++revision_;
}

void FlightLab::FlightFrame(const LabFrame& f) {
  if (!has_flight_) return;
  for (const LabSample& s : f.bodies) flight_.rows.push_back({f.t, s});
  flight_.t = f.t;
  ++frames_;
  ++revision_;
}

void FlightLab::FlightEvent(const LabEvent& e) {
  if (!has_flight_) return;
  switch (e.kind) {
    case LabEventKind::kRelease: flight_.release = e; break;
    case LabEventKind::kPullOut: flight_.pull_out = e; break;
    default: flight_.ground = e; break;
  }
  ++revision_;
}

void FlightLab::FlightEnded() {
  if (!has_flight_) return;
  flight_.ended = true;
  ++revision_;
  // Called last, so the callback gets a record already marked as ended.
  if (on_ended_) on_ended_(flight_);
}

}  // namespace pc
