// The flight's words: what a pupil who cannot see the picture is told of the
// start, the release and the outcome.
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

std::string OutcomeWords(Outcome result, int16_t s, Real landing_x) {
  const long off = std::lround(std::abs(landing_x - kHitCentre));
  const std::string where = off == 0              ? "точно в цель"
                            : landing_x > kHitCentre ? "в " + Metres(off) + " до цели"
                                                     : "в " + Metres(off) + " за целью";
  const std::string head = result == Outcome::Hit ? "Попадание! " : "Промах! ";
  return head + "При s = " + Metres(s) + " бомба упала " + where + ".";
}

void NoteFlightStart(int16_t s) { pc::DescribeScreen(FlightStartWords(s)); }

void NoteRelease(int16_t s, Real height) {
  pc::AddToDescription(ReleaseWords(s, height));
}

void NoteOutcome(Outcome result, int16_t s, Real landing_x) {
  pc::AddToDescription(OutcomeWords(result, s, landing_x), true);
}

}  // namespace divebomb
