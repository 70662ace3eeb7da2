// The screen's words spoken by the desktop's speech service: the window's loop
// only queues the news, and a thread of its own talks to the service.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "hosts/common/screen_words.h"
#include "pc/machine.h"

namespace pc {

enum class SpeechPriority { Message, Important };

// What speaks: speech-dispatcher in the window, a recorder in tests. Its calls
// come from the speech thread only; false from any of them means the service
// cannot be used.
class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Connects and sets the language; false with the reason in *why.
  virtual bool Open(const std::string& language, std::string* why) = 0;
  virtual bool Say(const std::string& text, SpeechPriority priority) = 0;
  // Stops what this program is having said and drops what of it waits.
  virtual bool Cancel() = 0;
  // Speaks in this language from now on (the lesson's language changed).
  virtual bool SetLanguage(const std::string& language) = 0;
};

struct SpeechSetup {
  bool asked = false;        // --speak: a service that cannot start is named
  std::string language = "ru";
  // Consulted when speech was not asked for; speech starts only when it says
  // yes. Empty: no screen reader.
  std::function<bool()> screen_reader_on;
  // One line for standard error (no line end).
  std::function<void(const std::string&)> report;
};

// The news of a reading as it is spoken: its parts (lines) as sentences, so
// that the synthesiser pauses between them (a line end is read as a space).
std::string SpokenText(const std::string& news);

class ScreenSpeech {
 public:
  ScreenSpeech(std::unique_ptr<SpeechService> service, SpeechSetup setup);
  ~ScreenSpeech();
  ScreenSpeech(const ScreenSpeech&) = delete;
  ScreenSpeech& operator=(const ScreenSpeech&) = delete;

  // Starts the speech thread: it decides whether to speak, connects, and says
  // what was queued, in order.
  void Start();
  // On the window's loop: reads the screen's words and queues their news. It
  // never waits on the service (the lock is held only to move a string).
  // When the lesson's language has changed since the last news (Ctrl+F3), the
  // voice changes first: what still waits in the old language is dropped and
  // what is being said is stopped.
  void Update(const Machine& m);
  // Without the thread (tests): does on the caller's thread what the thread
  // would, until nothing waits.
  void RunPending();
  // Nothing more will be said (no screen reader, no service, or it failed).
  bool silent() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
  ScreenDescriber describer_;
  std::string language_;  // the language the voice was last given
  std::thread thread_;
};

}  // namespace pc
