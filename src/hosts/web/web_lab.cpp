// The page's lab: its buttons change the shared lab state; the readouts and
// each ended flight go to the page as JSON and CSV for its panel and chart.
#include "hosts/web/web_lab.h"

#include <cmath>

#include "pc/fixed.h"

namespace pc {

namespace {

// Appends `,"key":v` (`"key":v` to an empty object) with two decimals.
void Number(std::string& j, const char* key, double v) {
  // A lone "{" has size 1, so the first member goes in without a comma and later ones get one.
  if (j.size() > 1) j += ',';
  j += '"';
  j += key;
  j += "\":";
  // JSON has no NaN or infinity, so such a value is sent as zero.
  j += FixedOf(std::isfinite(v) ? v : 0.0, 2);
}

// The landing's x, its miss from the target and whether that is said as none.
void Landed(std::string& j, const LabEvent& g) {
  Number(j, "landing", g.x);
  Number(j, "miss", g.miss);
  j += g.on_target ? ",\"onTarget\":true" : ",\"onTarget\":false";
}

const char* OutcomeOf(const LabFlight& f) {
  if (!f.ground) return "none";
  switch (f.ground->kind) {
    case LabEventKind::kHit: return "hit";
    case LabEventKind::kMiss: return "miss";
    default: return "key";
  }
}

}  // namespace

WebLab::WebLab(BrowserPage& page) : page_(page) {
  // The callback keeps this, so the object must stay at the address where it was built while
  // flights can end.
  lab_.set_on_ended([this](const LabFlight& f) { page_.LabFlightEnded(LabFlightJson(f), TelemetryCsv(f)); });
}

bool WebLab::Act(int action) {
  switch (LabAction(action)) {
    case LabAction::kOverlay: lab_.ToggleOverlay(); break;
    case LabAction::kSlower: lab_.speed().Slower(); break;
    case LabAction::kFaster: lab_.speed().Faster(); break;
    case LabAction::kPause: paused_ = !paused_; break;
    case LabAction::kStep:
      // A step lets the program run until the frame count has grown by one: at frame 41 the goal
      // is 42, where HoldNow pauses again. Unless paused in flight, the button starts nothing.
      if (paused_ && lab_.flying()) {
        step_to_frame_ = lab_.frames() + 1;
        paused_ = false;
      }
      break;
    default: return false;
  }
  Tell();
  return true;
}

bool WebLab::HoldNow() {
  // Zero means no step is pending. The flight's end also ends the step, since the awaited frame
  // might not come and the program would run on unpaused.
  if (step_to_frame_ != 0 && (lab_.frames() >= step_to_frame_ || !lab_.flying())) {
    step_to_frame_ = 0;
    paused_ = true;
    Tell();
  }
  return paused_;
}

void WebLab::Tell() {
  // Pause is bit 0, the overlay bit 1, and the speed level starts at bit 2: level 3, paused, with
  // the overlay gives 12 + 2 + 1 = 15. Compared along with the revision, it keeps repeated calls
  // from sending the same state.
  const int state = (paused_ ? 1 : 0) | (lab_.overlay() ? 2 : 0) | lab_.speed().level() << 2;
  if (lab_.revision() == told_revision_ && state == told_state_) return;
  told_revision_ = lab_.revision();
  told_state_ = state;
  page_.LabState(LabStateJson(lab_, paused_));
}

std::string LabStateJson(const FlightLab& lab, bool paused) {
  std::string j = "{\"speed\":\"" + lab.speed().Label() + "\",\"paused\":" + (paused ? "true" : "false") +
                  ",\"overlay\":" + (lab.overlay() ? "true" : "false") +
                  ",\"flying\":" + (lab.flying() ? "true" : "false");
  const LabFlight* f = lab.flight();
  const LabRow* r = f ? f->Shown() : nullptr;
  if (r) {
    const LabSample& s = r->sample;
    j += ",\"body\":\"";
    j += LabBodyName(s.body);
    j += '"';
    Number(j, "t", r->t);
    Number(j, "x", s.x);
    Number(j, "y", s.y);
    Number(j, "vx", s.vx);
    Number(j, "vy", s.vy);
    Number(j, "v", std::hypot(s.vx, s.vy));
    // What is left of the start's s; negative once x has passed it.
    Number(j, "togo", f->start.s - s.x);
  }
  if (f && f->Landing()) {
    Landed(j, *f->Landing());
    j += ",\"outcome\":\"";
    j += OutcomeOf(*f);
    j += '"';
  }
  return j + "}";
}

std::string LabFlightJson(const LabFlight& f) {
  const LabFlightStart& s = f.start;
  std::string j = "{";
  Number(j, "h", s.height);
  Number(j, "v", s.speed);
  Number(j, "a", s.angle_deg);
  Number(j, "g", s.gravity);
  Number(j, "s", s.s);
  if (s.exact_s) Number(j, "exact", *s.exact_s);
  j += ",\"outcome\":\"";
  j += OutcomeOf(f);
  j += '"';
  if (f.Landing()) Landed(j, *f.Landing());
  return j + "}";
}

}  // namespace pc
