// Square-wave synthesis for the speaker: PolyBLEP edges, linear gain ramps,
// and a queue of tone changes applied at their sample positions.
#include "hosts/common/speaker_tone.h"

#include <algorithm>
#include <cmath>

namespace pc {
namespace {

// The PolyBLEP residual of a unit step at phase 0: subtracting it from a naive
// edge smooths the edge over the sample on either side.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

ToneGenerator::ToneGenerator(int sample_rate, float level, double ramp_ms)
    : rate_(sample_rate > 0 ? sample_rate : 48000),
      level_(level),
      ramp_step_(1.0 / std::max(1.0, ramp_ms * 0.001 * rate_)) {}

void ToneGenerator::SetTone(double hz) {
  if (!(hz > 0.0) || hz >= rate_ / 2.0) {
    target_ = 0.0;  // fade out the tone that sounds
    return;
  }
  if (silent()) phase_ = 0.0;  // a new tone starts at the beginning of its wave
  hz_ = hz;
  dt_ = hz / rate_;
  target_ = 1.0;
}

void ToneGenerator::Render(float* out, int n) {
  for (int i = 0; i < n; ++i) {
    if (gain_ == 0.0 && target_ == 0.0) {
      std::fill(out + i, out + n, 0.0f);
      phase_ = 0.0;
      return;
    }
    if (gain_ < target_)
      gain_ = std::min(target_, gain_ + ramp_step_);
    else if (gain_ > target_)
      gain_ = std::max(target_, gain_ - ramp_step_);
    // The falling edge is where the phase shifted by half a wave wraps; the
    // level is taken from that same sum, so that rounding cannot put the two
    // on different sides of the edge.
    double half = phase_ + 0.5;
    const bool second_half = half >= 1.0;
    if (second_half) half -= 1.0;
    double v = second_half ? -1.0 : 1.0;
    v += PolyBlep(phase_, dt_);
    v -= PolyBlep(half, dt_);
    out[i] = float(v * gain_ * level_);
    phase_ += dt_;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

ToneStream::ToneStream(int sample_rate, float level, double ramp_ms)
    : gen_(sample_rate, level, ramp_ms) {}

void ToneStream::ChangeAt(int64_t sample, double hz) {
  if (!pending_.empty()) sample = std::max(sample, pending_.back().sample);
  // A device that stopped asking for samples must not make the queue grow
  // without end; the oldest changes would long be out of date anyway.
  while (pending_.size() >= kMaxPending) {
    gen_.SetTone(pending_.front().hz);
    pending_.pop_front();
  }
  pending_.push_back(Change{sample, hz});
}

void ToneStream::Render(float* out, int n) {
  while (n > 0) {
    while (!pending_.empty() && pending_.front().sample <= pos_) {
      gen_.SetTone(pending_.front().hz);
      pending_.pop_front();
    }
    int count = n;
    if (!pending_.empty()) count = int(std::min<int64_t>(n, pending_.front().sample - pos_));
    gen_.Render(out, count);
    out += count;
    n -= count;
    pos_ += count;
  }
}

}  // namespace pc
