// The PC speaker as a sample stream: a band-limited square wave with short gain
// ramps, and tone changes placed at exact sample positions of the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace pc {

// Peak level of the speaker tone, of full scale: a square wave is loud.
constexpr float kSpeakerLevel = 0.2f;
// Length of the fade in on start and the fade out on stop.
constexpr double kSpeakerRampMs = 2.0;

// A square wave made band-limited with PolyBLEP corrections at its edges, so
// that its high harmonics do not fold back as an audible whine. Starting and
// stopping fade over a short ramp instead of jumping; a change of frequency
// keeps the phase, so the wave goes on without a step.
class ToneGenerator {
 public:
  explicit ToneGenerator(int sample_rate, float level = kSpeakerLevel,
                         double ramp_ms = kSpeakerRampMs);

  // hz <= 0 (or at or above half the sample rate) silences the tone.
  void SetTone(double hz);
  void Render(float* out, int n);

  double hz() const { return hz_; }
  // Nothing sounds and nothing is fading out.
  bool silent() const { return gain_ == 0.0 && target_ == 0.0; }
  int sample_rate() const { return rate_; }

 private:
  int rate_;
  double level_;
  double ramp_step_;  // gain change per sample
  double hz_ = 0.0;   // the tone that sounds or fades out
  double dt_ = 0.0;   // phase advance per sample
  double phase_ = 0.0;
  double gain_ = 0.0, target_ = 0.0;
};

// A ToneGenerator on a sample timeline: a change asked for sample s takes
// effect at sample s (at once when s has already been rendered).
class ToneStream {
 public:
  explicit ToneStream(int sample_rate, float level = kSpeakerLevel,
                      double ramp_ms = kSpeakerRampMs);

  // Changes must come in order of their samples; an earlier one is moved up to
  // the last change asked for.
  void ChangeAt(int64_t sample, double hz);
  void Render(float* out, int n);

  // Changes kept for samples still to come; at most this many.
  static constexpr size_t kMaxPending = 4096;
  size_t pending() const { return pending_.size(); }

  // Samples rendered so far.
  int64_t position() const { return pos_; }
  bool silent() const { return pending_.empty() && gen_.silent(); }
  const ToneGenerator& generator() const { return gen_; }

 private:
  struct Change {
    int64_t sample;
    double hz;
  };
  ToneGenerator gen_;
  std::deque<Change> pending_;
  int64_t pos_ = 0;
};

}  // namespace pc
