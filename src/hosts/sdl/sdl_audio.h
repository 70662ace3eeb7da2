// The speaker through SDL audio: a ToneStream rendered in the audio thread, tone
// changes stamped with the time they were asked for so that short tones keep
// their length whatever the device's buffer size; the device rests (closed,
// its thread gone) after a silent second, and opens again for the next tone.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "hosts/common/speaker_tone.h"

namespace pc {

class SdlSpeaker {
 public:
  SdlSpeaker() = default;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;
  ~SdlSpeaker();

  // Initialises SDL's audio and opens the default device. False, with the
  // reason in error(), when there is none; the speaker then stays silent.
  bool Open();
  // Lets a sounding tone fade out, then closes the device.
  void Close();
  // Closes the device when nothing has sounded for kRestAfter and nothing is
  // left to render; the next tone opens it again. The host calls it as it waits.
  void Rest() { Rest(Clock::now()); }

  using Clock = std::chrono::steady_clock;
  // As Rest, at the moment `now`.
  void Rest(Clock::time_point now);

  // The tone from now on (0 = silent).
  void Set(double hz) { Set(hz, Clock::now()); }
  // The tone from the moment `at` on (no more than a few milliseconds ahead).
  void Set(double hz, Clock::time_point at);

  static constexpr std::chrono::seconds kRestAfter{1};

  // The device opened (and has not failed); it may be resting.
  bool is_open() const { return device_ != 0 || resting_; }
  bool resting() const { return resting_; }
  int sample_rate() const { return spec_.freq; }
  const std::string& error() const { return error_; }

 private:
  static void Callback(void* self, Uint8* stream, int len);
  // Opens the device with the changes placed from `origin` on; waking: the
  // first buffer's lag behind origin is kept (wake_lag_).
  bool OpenDevice(Clock::time_point origin, bool waking);
  void CloseDevice();

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  SDL_AudioSpec spec_{};
  std::unique_ptr<ToneStream> stream_;
  // Where and when the audio thread last started a buffer (under the device lock).
  Clock::time_point block_time_{};
  int64_t block_start_ = 0;
  // After a rest, the changes are placed from the first one's time on; the
  // device's first buffer comes later by this much, and the changes keep that
  // lag until the stream is silent again, so that they keep their distances.
  Clock::duration wake_lag_{};
  bool waking_ = false;
  Clock::time_point last_set_{};  // when a tone was last asked for
  bool resting_ = false;
  double hz_ = 0.0;
  std::string error_;
};

}  // namespace pc
