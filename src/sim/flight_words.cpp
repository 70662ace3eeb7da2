// The flight's words: what a pupil who cannot see the picture is told of the
// start, the release and the outcome, heard from the flight's observer reports.
#include "sim/flight_words.h"

#include <cmath>

#include "pc/screen_note.h"
#include "sim/run_constants.h"

namespace divebomb {

namespace {
std::string Metres(long v) { return std::to_string(v) + " м"; }
}  // namespace

std::string FlightStartWords(int16_t s) {
  return "Полёт бомбардировщика, s = " + Metres(s) + ".";
}

std::string ReleaseWords(int16_t s, Real height) {
  return "Бомба сброшена на высоте " + Metres(std::lround(height)) + ", за " + Metres(s) +
         " до цели.";
}

std::string OutcomeWords(GroundOutcome outcome, int16_t s, Real landing_x) {
  // The hit zone is centred kHitCentre metres short of the target's x = s.
  const Real past = landing_x - (s - kHitCentre);
  const long off = std::lround(std::abs(past));
  const std::string where = off == 0    ? "точно в цель"
                            : past < 0 ? "в " + Metres(off) + " до цели"
                                       : "в " + Metres(off) + " за целью";
  const std::string head = outcome == GroundOutcome::Hit ? "Попадание! " : "Промах! ";
  return head + "При s = " + Metres(s) + " бомба упала " + where + ".";
}

SpokenFlight::SpokenFlight(int16_t s, FlightObserver* next) : RelayObserver(next), s_(s) {
  pc::DescribeScreen(FlightStartWords(s));
}

void SpokenFlight::Released(const FlightMoment& m) {
  pc::AddToDescription(ReleaseWords(s_, m.position.y));
  RelayObserver::Released(m);
}

void SpokenFlight::GroundTested(const GroundTestReport& r) {
  if (r.landing_x) pc::AddToDescription(OutcomeWords(r.outcome, s_, *r.landing_x), true);
  RelayObserver::GroundTested(r);
}

}  // namespace divebomb
