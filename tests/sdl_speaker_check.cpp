// The window program's speaker through SDL's disk audio driver: what the host
// sounds is written to a file and measured there. Needs SDL, so it is built
// with the window program (tests/scripts.cmake), not with the unit tests.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <thread>
#include <vector>

#include "tone_measure.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/common/speaker_tone.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kTimerHz = 1193182;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Mono 32-bit float samples as the disk driver wrote them.
std::vector<float> ReadSamples(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<float> v(bytes.size() / sizeof(float));
  std::memcpy(v.data(), bytes.data(), v.size() * sizeof(float));
  return v;
}

struct Span {
  size_t first = 0, last = 0;  // the first and the last sample that is not 0
  bool any = false;
};

Span Sounding(const std::vector<float>& v) {
  Span s;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] != 0.0f) {
      if (!s.any) s.first = i;
      s.last = i;
      s.any = true;
    }
  return s;
}

using tone_measure::Frequency;

// Waits (up to 20 s, for a loaded machine) until the disk driver's file holds
// at least n samples, rather than for a time after which it would on a quiet one.
bool WaitForSamples(const std::string& path, size_t n) {
  const auto give_up = Clock::now() + std::chrono::seconds(20);
  struct stat st {};
  while (::stat(path.c_str(), &st) != 0 || size_t(st.st_size) < n * sizeof(float)) {
    if (Clock::now() > give_up) return false;
    Sleep(5);
  }
  return true;
}

class DiskSpeaker : public testing::Test {
 protected:
  void SetUp() override {
    path_ = testing::TempDir() + "divebomb_speaker_" + std::to_string(::getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_;
};

TEST_F(DiskSpeaker, SoundsTheTimersToneUntilNosound) {
  const uint16_t divisor = kTimerHz / 800;
  const double actual = double(kTimerHz) / divisor;  // 800.24 Hz
  int rate = 0;
  double asked_s = 0;
  {
    pc::SdlHost host;
    host.Speaker(800, actual);  // opens the device on first use
    const auto on = Clock::now();
    ASSERT_TRUE(host.speaker().is_open()) << host.speaker().error();
    rate = host.speaker().sample_rate();
    Sleep(300);
    host.Speaker(0, 0.0);
    asked_s = Seconds(Clock::now() - on);
    Sleep(200);
  }
  const auto v = ReadSamples(path_);
  const Span s = Sounding(v);
  ASSERT_TRUE(s.any) << v.size() << " samples, all silent";
  const double sounded_s = double(s.last - s.first) / rate;
  EXPECT_NEAR(sounded_s, asked_s, 0.06);
  const size_t margin = (s.last - s.first) / 10;
  const double hz = Frequency(v, rate, s.first + margin, s.last - margin);
  std::printf("sounded %.1f ms of %.1f ms asked, %.2f Hz (timer tone %.2f Hz) at %d samples/s\n",
              sounded_s * 1000, asked_s * 1000, hz, actual, rate);
  EXPECT_NEAR(hz, actual, actual * 0.01);
  double sum = 0;
  for (size_t i = s.first + margin; i < s.last - margin; ++i) sum += double(v[i]) * v[i];
  EXPECT_NEAR(std::sqrt(sum / double(s.last - s.first - 2 * margin)), pc::kSpeakerLevel,
              pc::kSpeakerLevel * 0.06);
  // The device went on after nosound, and gave silence.
  EXPECT_GT(double(v.size() - s.last) / rate, 0.1);
}

TEST_F(DiskSpeaker, AShortToneKeepsItsLength) {
  // The menu's click is two 5 ms tones: shorter than one buffer of the device,
  // they must still sound for as long as they were asked. The changes carry
  // the times they are for, as the host stamps them with the program's time:
  // how late this thread wakes on a loaded machine does not move them.
  pc::SdlSpeaker speaker;
  ASSERT_TRUE(speaker.Open()) << speaker.error();
  const int rate = speaker.sample_rate();
  const auto on = Clock::now();
  const double asked_s = 0.005;
  speaker.Set(1000.0, on);
  speaker.Set(0.0, on + std::chrono::milliseconds(5));
  ASSERT_TRUE(WaitForSamples(path_, rate / 10)) << "the device wrote less than 0.1 s";
  speaker.Close();
  const auto v = ReadSamples(path_);
  const Span s = Sounding(v);
  ASSERT_TRUE(s.any);
  const double fade_s = pc::kSpeakerRampMs / 1000;
  std::printf("sounded %.2f ms for %.2f ms asked and a %.1f ms fade\n",
              double(s.last - s.first) * 1000 / rate, asked_s * 1000, fade_s * 1000);
  EXPECT_NEAR(double(s.last - s.first) / rate, asked_s + fade_s, 0.003);
}

// Where the samples change sign within the span, in milliseconds from its start.
std::vector<double> SignChangesMs(const std::vector<float>& v, const Span& s, int rate) {
  std::vector<double> out;
  for (size_t i = s.first + 1; i <= s.last; ++i)
    if ((v[i] < 0) != (v[i - 1] < 0) && v[i] != 0.0f) out.push_back(double(i - s.first) * 1000 / rate);
  return out;
}

TEST_F(DiskSpeaker, RestsAfterASilentSecondAndWakesForTheClickWithItsTonesExact) {
  pc::SdlSpeaker speaker;
  ASSERT_TRUE(speaker.Open()) << speaker.error();
  const int rate = speaker.sample_rate();
  // Silent since it opened; the moments of the rest are given, not slept to.
  const auto opened = Clock::now();
  speaker.Rest(opened + std::chrono::milliseconds(500));
  EXPECT_FALSE(speaker.resting()) << "half a second of silence";
  speaker.Rest(opened + pc::SdlSpeaker::kRestAfter);
  ASSERT_TRUE(speaker.resting()) << "a silent second";
  // The menu's click, its changes at the times the host stamps them: the disk
  // driver starts its file anew when the device opens again.
  const auto t0 = Clock::now();
  speaker.Set(200.0, t0);
  EXPECT_FALSE(speaker.resting());
  speaker.Set(400.0, t0 + std::chrono::milliseconds(5));
  speaker.Set(0.0, t0 + std::chrono::milliseconds(10));
  ASSERT_TRUE(WaitForSamples(path_, rate / 10)) << "the device wrote less than 0.1 s";
  speaker.Close();
  const auto v = ReadSamples(path_);
  const Span s = Sounding(v);
  ASSERT_TRUE(s.any) << "the click after the rest is silent";
  // 200 Hz for 5 ms (two half waves of 2.5 ms), then 400 Hz for 5 ms (four of
  // 1.25 ms), and on through the 2 ms fade.
  const std::vector<double> want = {2.5, 5.0, 6.25, 7.5, 8.75, 10.0};
  const std::vector<double> got = SignChangesMs(v, s, rate);
  ASSERT_GE(got.size(), want.size()) << testing::PrintToString(got);
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.6) << testing::PrintToString(got);
  std::printf("the click after a rest: sign changes at %s ms\n", testing::PrintToString(got).c_str());
}

TEST(NoAudioDevice, TheProgramRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  pc::SdlHost host;
  host.Speaker(800, 800.24);
  EXPECT_FALSE(host.speaker().is_open());
  EXPECT_NE(host.speaker().error(), "");
  host.Speaker(0, 0.0);
  host.Speaker(2025, 2025.0);
}

}  // namespace
