// The speech-dispatcher client through libspeechd's C interface, its functions
// looked up with dlopen; the signatures are checked against libspeechd.h.
#include "hosts/sdl/speechd_service.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "hosts/sdl/screen_reader.h"

namespace pc {
namespace {

constexpr char kLibrary[] = "libspeechd.so.2";

class SpeechdService : public SpeechService {
 public:
  ~SpeechdService() override {
    if (conn_) close_(conn_);
    // The library stays loaded: what it leaves allocated (it leaks on a failed
    // start) stays attributable to it, and its threads' code stays mapped.
  }

  bool Open(const std::string& language, std::string* why) override {
    lib_ = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib_) {
      *why = std::string(kLibrary) + " is not installed (the package speech-dispatcher)";
      return false;
    }
    if (!Find(&open2_, "spd_open2") || !Find(&close_, "spd_close") || !Find(&say_, "spd_say") ||
        !Find(&cancel_, "spd_cancel") || !Find(&set_language_, "spd_set_language")) {
      *why = std::string(kLibrary) + " lacks " + missing_;
      return false;
    }
    char* error = nullptr;
    conn_ = open2_("divebomb", "screen", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!conn_) {
      std::string said = error ? error : "";
      while (!said.empty() && (std::isspace(static_cast<unsigned char>(said.back())) || said.back() == ':'))
        said.pop_back();
      *why = "cannot connect to speech-dispatcher" + (said.empty() ? "" : ": " + said);
      std::free(error);
      return false;
    }
    std::free(error);
    // A language the service does not know leaves its default voice: still
    // better heard than not.
    set_language_(conn_, language.c_str());
    return true;
  }

  bool Say(const std::string& text, SpeechPriority priority) override {
    return say_(conn_, priority == SpeechPriority::Important ? SPD_IMPORTANT : SPD_MESSAGE, text.c_str()) >= 0;
  }

  bool Cancel() override { return cancel_(conn_) == 0; }

  // As at the start, a language the service does not know keeps the voice.
  bool SetLanguage(const std::string& language) override {
    set_language_(conn_, language.c_str());
    return true;
  }

 private:
  template <typename F>
  bool Find(F** f, const char* name) {
    *f = reinterpret_cast<F*>(dlsym(lib_, name));
    if (!*f) missing_ = name;
    return *f != nullptr;
  }

  void* lib_ = nullptr;
  SPDConnection* conn_ = nullptr;
  std::string missing_;
  decltype(spd_open2)* open2_ = nullptr;
  decltype(spd_close)* close_ = nullptr;
  decltype(spd_say)* say_ = nullptr;
  decltype(spd_cancel)* cancel_ = nullptr;
  decltype(spd_set_language)* set_language_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechService> MakeSpeechdService() { return std::make_unique<SpeechdService>(); }

std::unique_ptr<ScreenSpeech> StartDesktopSpeech(bool asked, const std::string& language) {
  SpeechSetup setup;
  setup.asked = asked;
  setup.language = language;
  setup.screen_reader_on = [] { return ScreenReaderEnabled(); };
  setup.report = [](const std::string& line) { std::fprintf(stderr, "divebomb: %s\n", line.c_str()); };
  auto speech = std::make_unique<ScreenSpeech>(MakeSpeechdService(), std::move(setup));
  speech->Start();
  return speech;
}

}  // namespace pc
