// What a program may tell its host about a flight it shows, for the host's lab:
// plain numbers in the problem's physical frame (metres, seconds), no more.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace pc {

// The bodies a host names: the plane before its dive, the plane from the start
// of its dive (through the pull-out and the climb), and the bomb.
enum class LabBody : uint8_t { kPlaneLevel, kPlaneDive, kBomb };

// One body after a frame's step: positions in m, velocities in m/s; x from the
// ground below the release point towards the target, y up.
struct LabSample {
  LabBody body = LabBody::kPlaneLevel;
  double x = 0, y = 0, vx = 0, vy = 0;
};

// A rectangle of the 640x480 screen, in its pixels; or a picture's corner and
// size from its body's point.
struct LabArea {
  double x = 0, y = 0, w = 0, h = 0;
};

// The problem flown and the answer: h in m, v in m/s, alpha in degrees below
// the horizon, g in m/s^2; the target stands at x = s, the exact answer at
// x = exact_s, which a test leaves out until the pupil's first hit.
struct LabFlightStart {
  double height = 0, speed = 0, angle_deg = 0, gravity = 0;
  double s = 0;
  std::optional<double> exact_s;
  double frame_s = 0;       // the time step of a frame
  double frame_wait_s = 0;  // the program's wait after each frame, at its own pace
  // Where the picture shows the point x, y of a body: column col0 + px_per_m x,
  // row row0 - px_per_m y of the 640x480 screen.
  double col0 = 0, row0 = 0, px_per_m = 0;
  // The run's paths: the level flight from x = level_start_x at the cruise
  // height, the dive from x = dive_start_x down through h to the pull-out
  // height, then the climb at alpha.
  double cruise = 0, pull_out = 0, level_start_x = 0, dive_start_x = 0;
  // The bodies' pictures from their points: the diving and climbing plane's,
  // the level plane's and the bomb's.
  LabArea plane_picture, level_picture, bomb_picture;
  // What the layer leaves alone: the result card, the closing prompt and the
  // target's picture.
  LabArea card, prompt, target;
};

struct LabFrame {
  double t = 0;  // the flight's clock at the end of this frame, s
  std::span<const LabSample> bodies;
};

enum class LabEventKind : uint8_t { kRelease, kPullOut, kHit, kMiss, kKeyEnded };

// The release and the pull-out (at the flight's clock at the start of their
// frame, the body's point); a hit or miss: the landing, where the bomb's fall
// from the ground test meets y = 0 (its clock, point and velocity then, and
// miss = x - s: positive long, negative short; on_target when the miss is
// said as none); a key: its frame's end.
struct LabEvent {
  LabEventKind kind = LabEventKind::kRelease;
  double t = 0;
  double x = 0, y = 0;
  double vx = 0, vy = 0, miss = 0;
  bool on_target = false;
};

// A host's listener. The program calls it as the flight goes; a listener only
// looks: the flight is the same with or without one.
class LabSink {
 public:
  virtual ~LabSink() = default;
  virtual void FlightBegan(const LabFlightStart&) {}
  virtual void FlightFrame(const LabFrame&) {}
  virtual void FlightEvent(const LabEvent&) {}
  // The flight's last frame has been flown (the closing prompt may follow).
  virtual void FlightEnded() {}
};

}  // namespace pc
