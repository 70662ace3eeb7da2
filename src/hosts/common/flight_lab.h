// The hosts' flight lab: what the program told of its flights (each body's
// samples, the events, the outcome), the overlay switch, the speed and stepping.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/lesson_speed.h"
#include "pc/lab_feed.h"

namespace pc {

struct LabRow {
  double t = 0;  // the flight's clock, s
  LabSample sample;
};

// One flight as the program told it.
struct LabFlight {
  LabFlightStart start;
  std::vector<LabRow> rows;  // in the order told: frame by frame, bodies in drawing order
  std::optional<LabEvent> release, pull_out, ground;  // ground: hit, miss or a key
  bool ended = false;
  double t = 0;  // the clock at the last frame told

  // Hit or miss with the landing x; nullopt while falling or cut short.
  std::optional<LabEvent> Landing() const;
  // The row a readout shows: the bomb's last once it has been let go, else
  // the plane's of the last frame; null before the first frame.
  const LabRow* Shown() const;
};

// "t_s,body,x_m,y_m,vx_ms,vy_ms": the target's row, one row per body and
// frame, then after a hit or miss the "landing" row: the bomb at y = 0.
std::string TelemetryCsv(const LabFlight& f);
// "plane_level", "plane_dive", "bomb".
const char* LabBodyName(LabBody b);

class FlightLab : public LabSink {
 public:
  void FlightBegan(const LabFlightStart& s) override;
  void FlightFrame(const LabFrame& f) override;
  void FlightEvent(const LabEvent& e) override;
  void FlightEnded() override;

  // The last flight told, or the one flying; null before the first.
  const LabFlight* flight() const { return has_flight_ ? &flight_ : nullptr; }
  // Counts every change of what the overlay would show (the speed's too, which
  // its readout tells).
  uint64_t revision() const { return revision_ * LessonSpeed::kLevels + uint64_t(speed_.level()); }
  // Seconds of the flight's clock to one second of the host's at the lesson's
  // speed (8.5 at its own pace); 0 before the first flight.
  double time_scale() const;
  // Frames told since the program began, for stepping.
  uint64_t frames() const { return frames_; }
  bool flying() const { return has_flight_ && !flight_.ended; }
  // The flight's scene is on the screen: from its start until the host sees
  // the mode change that ends it (LeftScene).
  bool on_screen() const { return on_screen_; }
  void LeftScene() {
    if (on_screen_) ++revision_;
    on_screen_ = false;
  }
  // Whether the overlay is to be drawn now.
  bool showing() const { return overlay_ && on_screen_; }
  // Mixed into a host's screen generation: each revision of an overlay shown
  // counts as another picture; 0 while none is.
  uint64_t picture_stamp() const { return showing() ? (revision() + 1) * 0x9E3779B97F4A7C15ull : 0; }

  bool overlay() const { return overlay_; }
  void ToggleOverlay() {
    overlay_ = !overlay_;
    ++revision_;
  }
  LessonSpeed& speed() { return speed_; }
  const LessonSpeed& speed() const { return speed_; }

  // Called with each flight once it has ended (the web page charts them).
  void set_on_ended(std::function<void(const LabFlight&)> f) { on_ended_ = std::move(f); }

 private:
  LabFlight flight_;
  bool has_flight_ = false;
  bool on_screen_ = false;
  uint64_t revision_ = 0;
  uint64_t frames_ = 0;
  bool overlay_ = false;
  LessonSpeed speed_;
  std::function<void(const LabFlight&)> on_ended_;
};

}  // namespace pc
