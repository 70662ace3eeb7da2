// The window's desktop services on Windows: the screen reader's switch from
// SystemParametersInfo; no speech service (speech-dispatcher is Linux's) and
// no D-Bus session bus to try.
#include <windows.h>

#include <cstdio>

#include "hosts/sdl/alsa_quiet.h"
#include "hosts/sdl/screen_reader.h"
#include "hosts/sdl/session_bus.h"
#include "hosts/sdl/speechd_service.h"

namespace pc {

namespace {

// Windows has no speech-dispatcher; the lesson's words are not spoken there.
class NoSpeechService : public SpeechService {
 public:
  bool Open(const std::string&, std::string* why) override {
    *why = "speech is not part of the Windows version";
    return false;
  }
  bool Say(const std::string&, SpeechPriority) override { return false; }
  bool Cancel() override { return false; }
  bool SetLanguage(const std::string&) override { return false; }
};

}  // namespace

// SDL's audio on Windows is WASAPI or DirectSound: ALSA has nothing to say.
void QuietAlsaErrors() {}

std::string SessionBusAddress() { return ""; }

// SDL on Windows starts no D-Bus: no bus can keep it waiting.
void LeaveOutSilentSessionBus() {}

bool ScreenReaderEnabled() {
  BOOL on = FALSE;
  return ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) && on;
}

std::unique_ptr<SpeechService> MakeSpeechdService() { return std::make_unique<NoSpeechService>(); }

std::unique_ptr<ScreenSpeech> StartDesktopSpeech(bool asked, const std::string& language) {
  // Nothing would be said: the thread is started only for --speak's message.
  if (!asked) return nullptr;
  SpeechSetup setup;
  setup.asked = true;
  setup.language = language;
  setup.report = [](const std::string& line) { std::fprintf(stderr, "divebomb: %s\n", line.c_str()); };
  auto speech = std::make_unique<ScreenSpeech>(MakeSpeechdService(), std::move(setup));
  speech->Start();
  return speech;
}

}  // namespace pc
