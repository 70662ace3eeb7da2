// The speaker through SDL audio: a ToneStream rendered in the audio thread, tone
// changes stamped with the time they were asked for so that short tones keep
// their length whatever the device's buffer size.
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

  using Clock = std::chrono::steady_clock;

  // The tone from now on (0 = silent).
  void Set(double hz) { Set(hz, Clock::now()); }
  // The tone from the moment `at` on (no more than a few milliseconds ahead).
  void Set(double hz, Clock::time_point at);

  bool is_open() const { return device_ != 0; }
  int sample_rate() const { return spec_.freq; }
  const std::string& error() const { return error_; }

 private:
  static void Callback(void* self, Uint8* stream, int len);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  SDL_AudioSpec spec_{};
  std::unique_ptr<ToneStream> stream_;
  // Where and when the audio thread last started a buffer (under the device lock).
  Clock::time_point block_time_{};
  int64_t block_start_ = 0;
  double hz_ = 0.0;
  std::string error_;
};

}  // namespace pc
