// The speaker's tone synthesis without a device: frequency, level, the fades
// on start and stop, phase-keeping changes, band limiting, change placement.
#include "tone_measure.h"
#include "hosts/common/speaker_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pc::kSpeakerLevel;
using pc::ToneGenerator;
using pc::ToneStream;

std::vector<float> Render(ToneGenerator& g, int n) {
  std::vector<float> v(static_cast<size_t>(n));
  g.Render(v.data(), n);
  return v;
}

using tone_measure::Frequency;

double Rms(const std::vector<float>& v, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += double(v[i]) * v[i];
  return std::sqrt(s / double(to - from));
}

float MaxStep(const std::vector<float>& v, size_t from, size_t to) {
  float m = 0;
  for (size_t i = std::max<size_t>(from, 1); i < to; ++i) m = std::max(m, std::fabs(v[i] - v[i - 1]));
  return m;
}

// The amplitude of frequency f in v, by the Goertzel recurrence.
double Amplitude(const std::vector<float>& v, int rate, double f) {
  const double w = 2 * M_PI * f / rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (float x : v) {
    const double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(v.size());
}

struct ToneCase {
  int rate;
  double hz;
  friend void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.hz << " Hz at " << c.rate; }
};

class ToneTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneTest, SoundsAtItsFrequencyAndLevel) {
  const auto [rate, hz] = GetParam();
  ToneGenerator g(rate);
  g.SetTone(hz);
  const auto v = Render(g, rate);  // one second
  const size_t steady = size_t(rate / 100);  // past the fade in
  EXPECT_NEAR(Frequency(v, rate, steady, v.size()), hz, hz * 0.001);
  // A square wave's RMS is its peak; the smoothed edges take a little.
  EXPECT_NEAR(Rms(v, steady, v.size()), kSpeakerLevel, kSpeakerLevel * 0.06);
  float peak = 0;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  EXPECT_LE(peak, kSpeakerLevel * 1.0001f);
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneTest,
                         testing::Values(ToneCase{48000, 800.24}, ToneCase{44100, 2025.0},
                                         ToneCase{48000, 200.0}, ToneCase{22050, 1000.0}));

TEST(ToneGenerator, FadesInAndOutWithoutAStep) {
  const int rate = 48000;
  const int ramp = int(pc::kSpeakerRampMs * rate / 1000);
  ToneGenerator g(rate);
  g.SetTone(800);
  const auto on = Render(g, rate / 10);
  const float steady_step = MaxStep(on, size_t(ramp), on.size());
  // Start: the wave grows from nothing over the ramp.
  for (int i = 0; i < ramp; ++i)
    ASSERT_LE(std::fabs(on[size_t(i)]), kSpeakerLevel * float(i + 1) / float(ramp) + 1e-6f) << i;
  EXPECT_LE(MaxStep(on, 0, size_t(ramp)), steady_step);

  g.SetTone(0);
  const auto off = Render(g, rate / 10);
  for (int i = 0; i < ramp; ++i)
    ASSERT_LE(std::fabs(off[size_t(i)]), kSpeakerLevel * float(ramp - i) / float(ramp) + 1e-6f) << i;
  for (size_t i = size_t(ramp); i < off.size(); ++i) ASSERT_EQ(off[i], 0.0f) << i;
  EXPECT_LE(std::fabs(off[0] - on.back()), steady_step);
  EXPECT_TRUE(g.silent());
}

TEST(ToneGenerator, ChangeOfFrequencyKeepsThePhaseAndTheLevel) {
  // Tones whose edges fall between samples, so that the steady steps include
  // the largest that a band-limited edge takes.
  const int rate = 48000;
  ToneGenerator g(rate);
  g.SetTone(810);
  auto v = Render(g, rate / 10 + 17);  // stop somewhere inside a half wave
  g.SetTone(1013);
  const auto after = Render(g, rate / 10);
  const float steady_step = std::max(MaxStep(v, size_t(rate / 100), v.size()),
                                     MaxStep(after, size_t(rate / 100), after.size()));
  v.insert(v.end(), after.begin(), after.end());
  const size_t change = v.size() - after.size();
  EXPECT_LE(MaxStep(v, change - 50, change + 50), steady_step);
  EXPECT_NEAR(Rms(after, 0, size_t(rate / 200)), kSpeakerLevel, kSpeakerLevel * 0.06);
  EXPECT_NEAR(Frequency(after, rate, 0, after.size()), 1013.0, 1.0);
}

TEST(ToneGenerator, HarmonicsAboveNyquistDoNotFoldBack) {
  // The 23rd harmonic of 2025 Hz folds to 2475 Hz at 44.1 kHz: audible, and
  // no harmonic of the tone. A naive square wave puts it there at -27 dB.
  const int rate = 44100;
  const double hz = 2025.0, alias = 23 * hz - rate;
  ToneGenerator g(rate);
  g.SetTone(hz);
  Render(g, rate / 10);
  const auto v = Render(g, rate);
  std::vector<float> naive(v.size());
  for (size_t i = 0; i < naive.size(); ++i)
    naive[i] = std::fmod(double(i) * hz / rate, 1.0) < 0.5 ? kSpeakerLevel : -kSpeakerLevel;
  const double ours = Amplitude(v, rate, alias), theirs = Amplitude(naive, rate, alias);
  EXPECT_GT(theirs, 0.03 * kSpeakerLevel);
  EXPECT_LT(ours, theirs / 10) << "aliasing at least 20 dB below a naive square";
  EXPECT_NEAR(Amplitude(v, rate, hz), 4 / M_PI * kSpeakerLevel, 0.05 * kSpeakerLevel);
}

TEST(ToneGenerator, SilentForNoToneAndForTonesItCannotCarry) {
  for (double hz : {0.0, -5.0, 24000.0, 30000.0}) {
    ToneGenerator g(48000);
    g.SetTone(hz);
    const auto v = Render(g, 4800);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; })) << hz;
    EXPECT_TRUE(g.silent());
  }
}

TEST(ToneStream, ChangesTakeEffectAtTheirSamplesWhateverTheBlocks) {
  const int rate = 48000, ramp = int(pc::kSpeakerRampMs * rate / 1000);
  auto run = [&](int block) {
    ToneStream s(rate);
    s.ChangeAt(1000, 800);
    s.ChangeAt(5800, 0);
    std::vector<float> v(9000);
    for (size_t at = 0; at < v.size(); at += size_t(block))
      s.Render(v.data() + at, int(std::min(v.size() - at, size_t(block))));
    EXPECT_EQ(s.position(), 9000);
    EXPECT_TRUE(s.silent());
    return v;
  };
  const auto v = run(9000);
  for (size_t i = 0; i <= 1000; ++i) ASSERT_EQ(v[i], 0.0f) << i;  // the first sample of a wave is 0
  EXPECT_NE(v[1001], 0.0f);
  EXPECT_NE(v[5800 + ramp - 2], 0.0f);
  for (size_t i = 5800 + size_t(ramp); i < v.size(); ++i) ASSERT_EQ(v[i], 0.0f) << i;
  for (int block : {1, 333, 512, 4097}) EXPECT_EQ(run(block), v) << block;
}

TEST(ToneStream, LateChangesComeAtOnceAndInOrder) {
  ToneStream s(48000);
  std::vector<float> v(2000);
  s.Render(v.data(), 1000);
  s.ChangeAt(200, 800);  // already past: from the next sample on
  s.ChangeAt(100, 0);    // asked after the tone: moved up to it, not before it
  s.ChangeAt(1500, 1000);
  s.Render(v.data() + 1000, 1000);
  EXPECT_EQ(s.generator().hz(), 1000.0);
  // The tone was set and silenced at sample 1000, then started at 1500.
  for (size_t i = 0; i <= 1500; ++i) ASSERT_EQ(v[i], 0.0f) << i;
  EXPECT_NE(v[1501], 0.0f);
}

TEST(ToneStream, AStalledDeviceDoesNotHoardChanges) {
  ToneStream s(48000);
  for (int i = 0; i < 100000; ++i) s.ChangeAt(i, 200.0 + i % 1000);
  EXPECT_LE(s.pending(), ToneStream::kMaxPending);
  std::vector<float> v(100001);
  s.Render(v.data(), int(v.size()));
  EXPECT_EQ(s.pending(), 0u);
  EXPECT_EQ(s.generator().hz(), 200.0 + 99999 % 1000);
}

}  // namespace
