// SDL audio output of the speaker tone. A change asked for at wall time t is
// rendered one buffer after the sample that the device was at when t came, so
// every change keeps its distance from the one before.
#include "hosts/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "hosts/sdl/alsa_quiet.h"

namespace pc {

SdlSpeaker::~SdlSpeaker() { Close(); }

bool SdlSpeaker::Open() {
  if (device_) return true;
  if (!subsystem_) {
    // Without a sound card the program's one "no sound" line says it all;
    // ALSA's own lines (eight of them) are kept quiet.
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return false;
    }
    subsystem_ = true;
  }
  return OpenDevice(Clock::now(), false);
}

bool SdlSpeaker::OpenDevice(Clock::time_point origin, bool waking) {
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &SdlSpeaker::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    error_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  stream_ = std::make_unique<ToneStream>(spec_.freq);
  block_time_ = origin;
  block_start_ = 0;
  wake_lag_ = {};
  waking_ = waking;
  last_set_ = origin;
  resting_ = false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSpeaker::CloseDevice() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  stream_.reset();
}

void SdlSpeaker::Rest(Clock::time_point now) {
  if (!device_ || hz_ > 0.0 || now - last_set_ < kRestAfter) return;
  SDL_LockAudioDevice(device_);
  const bool silent = stream_->silent();
  SDL_UnlockAudioDevice(device_);
  if (!silent) return;
  CloseDevice();
  resting_ = true;
}

void SdlSpeaker::Close() {
  if (device_) {
    if (hz_ > 0.0) {
      Set(0.0);
      // One buffer until the change is reached, the fade, and a margin.
      const double ms = 1000.0 * spec_.samples / spec_.freq + kSpeakerRampMs + 10.0;
      std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ms * 1000)));
    }
    CloseDevice();
  }
  resting_ = false;
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

void SdlSpeaker::Set(double hz, Clock::time_point at) {
  hz_ = hz;
  last_set_ = std::max(last_set_, at);
  if (resting_ && hz > 0.0) {
    // Awake for a tone: its changes are placed from this one's time on.
    if (!OpenDevice(at, true)) {
      resting_ = false;  // no device any more: silent from now on
      return;
    }
  }
  if (!device_) return;
  const auto now = at;
  SDL_LockAudioDevice(device_);
  const double since = std::chrono::duration<double>(now - block_time_).count();
  const int64_t sample =
      block_start_ + int64_t(std::llround(std::max(0.0, since) * spec_.freq)) + spec_.samples;
  stream_->ChangeAt(sample, hz);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::Callback(void* self, Uint8* stream, int len) {
  auto* s = static_cast<SdlSpeaker*>(self);
  const Clock::time_point now = Clock::now();
  const int64_t position = s->stream_->position();
  if (s->waking_) {
    // The first buffer after a wake: how much later than the first change's
    // time the device started.
    s->waking_ = false;
    s->wake_lag_ = now - s->block_time_;
  } else if (s->stream_->silent()) {
    s->wake_lag_ = {};  // nothing sounds or waits: no distances to keep
  }
  s->block_time_ = now - s->wake_lag_;
  s->block_start_ = position;
  s->stream_->Render(reinterpret_cast<float*>(stream), len / int(sizeof(float)));
}

}  // namespace pc
