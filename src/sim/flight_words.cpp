// The flight's words: what a pupil who cannot see the picture is told of the
// start, the release and the outcome, heard from the flight's observer reports.
#include "sim/flight_words.h"

#include <cmath>

#include "lang/catalog.h"
#include "pc/screen_note.h"
#include "sim/landing.h"

namespace divebomb {

namespace {
std::string Said(const char* source, std::initializer_list<std::string_view> values) {
  return lang::Fill(lang::Tr(source), values);
}
}  // namespace

// The words for screen readers have no room limit: they are heard, not shown.
std::string FlightStartWords(int16_t s) {
  // TRANSLATORS: heard as a flight starts; %s is s in whole metres. No room limit.
  return Said(N_("Полёт бомбардировщика, s = %s м."), {std::to_string(s)});
}

std::string ReleaseWords(int16_t s, Real height) {
  // TRANSLATORS: heard at the release; %s are the height and s in whole metres. No room limit.
  return Said(N_("Бомба сброшена на высоте %s м, за %s м до цели."),
              {std::to_string(std::lround(height)), std::to_string(s)});
}

std::string OutcomeWords(Outcome outcome, int16_t s, Real miss) {
  const long off = std::lround(std::abs(miss));
  const bool hit = outcome == Outcome::Hit;
  const std::string s_text = std::to_string(s), off_text = std::to_string(off);
  // TRANSLATORS: heard at the outcome; %s is s, then how far off the bomb fell,
  // in whole metres. No room limit.
  if (OnTarget(miss)) return Said(hit ? N_("Попадание! При s = %s м бомба упала точно в цель.")
                                // TRANSLATORS: as above. No room limit.
                                : N_("Промах! При s = %s м бомба упала точно в цель."), {s_text});
  if (miss < 0)
    // TRANSLATORS: as above, short of the target. No room limit.
    return Said(hit ? N_("Попадание! При s = %s м бомба упала в %s м до цели.")
                    // TRANSLATORS: as above. No room limit.
                    : N_("Промах! При s = %s м бомба упала в %s м до цели."), {s_text, off_text});
  // TRANSLATORS: as above, past the target. No room limit.
  return Said(hit ? N_("Попадание! При s = %s м бомба упала в %s м за целью.")
                  // TRANSLATORS: as above. No room limit.
                  : N_("Промах! При s = %s м бомба упала в %s м за целью."), {s_text, off_text});
}

SpokenFlight::SpokenFlight(int16_t s, FlightObserver* next) : RelayObserver(next), s_(s) {
  pc::DescribeScreen(FlightStartWords(s));
}

void SpokenFlight::Released(const FlightMoment& m) {
  pc::AddToDescription(ReleaseWords(s_, m.position.y));
  RelayObserver::Released(m);
}

void SpokenFlight::GroundTested(const GroundTestReport& r) {
  if (r.landing) pc::AddToDescription(OutcomeWords(r.outcome, s_, r.landing->miss), true);
  RelayObserver::GroundTested(r);
}

}  // namespace divebomb
