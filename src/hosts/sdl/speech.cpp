// The speech queue and its thread: the news of each reading waits in order, an
// outcome drops the polite news before it and interrupts what is being said.
#include "hosts/sdl/speech.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <utility>

#include "lang/language.h"

namespace pc {
namespace {

// Polite news beyond this many waiting is dropped from the front: a service
// that is slow to start is not to read out the whole way to where the user is.
constexpr size_t kMostWaiting = 16;
// How long the window's end waits for the speech thread to close its
// connection before leaving it behind.
constexpr auto kEndWait = std::chrono::milliseconds(300);

bool EndsSentence(std::string_view s) {
  if (s.size() >= 3 && s.substr(s.size() - 3) == "…") return true;
  const char c = s.back();
  return c == '.' || c == '!' || c == '?' || c == ':' || c == ';';
}

}  // namespace

std::string SpokenText(const std::string& news) {
  std::string out;
  size_t from = 0;
  while (from <= news.size()) {
    size_t end = news.find('\n', from);
    if (end == std::string::npos) end = news.size();
    std::string_view part(news.data() + from, end - from);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) {
      if (!out.empty()) out += EndsSentence(out) ? " " : ". ";
      out += part;
    }
    from = end + 1;
  }
  return out;
}

struct ScreenSpeech::State {
  struct Item {
    std::string text;
    bool urgent = false;
    std::string language;  // not empty: no text, the voice's new language
  };

  std::unique_ptr<SpeechService> service;
  SpeechSetup setup;
  std::mutex mu;
  std::condition_variable cv;
  std::deque<Item> queue;
  bool stop = false, finished = false, begun = false;
  std::atomic<bool> silent{false};

  void Report(const std::string& line) {
    if (setup.report) setup.report(line);
  }
  void GoSilent() {
    silent = true;
    std::lock_guard<std::mutex> l(mu);
    queue.clear();
  }

  // Whether to speak at all, and the connection; false: silence from now on.
  bool Begin() {
    begun = true;
    if (!setup.asked && !(setup.screen_reader_on && setup.screen_reader_on())) return false;
    std::string why;
    if (service->Open(setup.language, &why)) return true;
    if (setup.asked) Report("no speech: " + why);
    return false;
  }

  bool SpeakOne(const Item& item) {
    const bool ok = !item.language.empty() ? service->Cancel() && service->SetLanguage(item.language)
                    : item.urgent ? service->Cancel() && service->Say(item.text, SpeechPriority::Important)
                                  : service->Say(item.text, SpeechPriority::Message);
    if (!ok) Report("speech stopped: the speech service does not answer");
    return ok;
  }

  // Takes the next item; false when the thread is to end.
  bool Next(Item* item) {
    std::unique_lock<std::mutex> l(mu);
    cv.wait(l, [this] { return stop || !queue.empty(); });
    if (stop) return false;
    *item = std::move(queue.front());
    queue.pop_front();
    return true;
  }

  void Serve() {
    // A connection that the service closed would end the process on the next
    // write; here the write fails instead and speech goes silent. (Windows
    // has no such signal.)
#ifdef SIGPIPE
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
#endif
    if (Begin()) {
      Item item;
      while (Next(&item))
        if (!SpeakOne(item)) break;
    }
    GoSilent();
    service.reset();  // the connection is closed on the thread that used it
    std::lock_guard<std::mutex> l(mu);
    finished = true;
    cv.notify_all();
  }

  // An urgent item (an outcome, a new language) drops the polite news before it.
  void Push(Item item) {
    if (silent) return;
    {
      std::lock_guard<std::mutex> l(mu);
      if (item.urgent) std::erase_if(queue, [](const Item& i) { return !i.urgent; });
      queue.push_back(std::move(item));
      if (queue.size() > kMostWaiting && !queue.front().urgent) queue.pop_front();
    }
    cv.notify_all();
  }
};

ScreenSpeech::ScreenSpeech(std::unique_ptr<SpeechService> service, SpeechSetup setup)
    : state_(std::make_shared<State>()) {
  state_->service = std::move(service);
  state_->setup = std::move(setup);
  language_ = state_->setup.language;
}

ScreenSpeech::~ScreenSpeech() {
  if (!thread_.joinable()) return;
  std::unique_lock<std::mutex> l(state_->mu);
  state_->stop = true;
  state_->cv.notify_all();
  // A service that hangs (a connection that never answers) must not hold the
  // program's end; the thread keeps its own share of the state.
  const bool finished = state_->cv.wait_for(l, kEndWait, [this] { return state_->finished; });
  l.unlock();
  if (finished)
    thread_.join();
  else
    thread_.detach();
}

void ScreenSpeech::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([state = state_] { state->Serve(); });
}

void ScreenSpeech::Update(const Machine& m) {
  if (state_->silent) return;
  const std::string_view language = lang::CurrentLanguage().code;
  if (language != language_) {
    language_ = language;
    state_->Push(State::Item{.text = "", .urgent = true, .language = language_});
  }
  if (!describer_.Update(m)) return;
  const ScreenWords& w = describer_.words();
  if (!w.news.empty()) state_->Push(State::Item{.text = SpokenText(w.news), .urgent = w.urgent, .language = {}});
}

void ScreenSpeech::RunPending() {
  if (thread_.joinable()) return;
  if (!state_->begun && !state_->Begin()) state_->GoSilent();
  State::Item item;
  for (;;) {
    {
      std::lock_guard<std::mutex> l(state_->mu);
      if (state_->queue.empty()) return;
      item = std::move(state_->queue.front());
      state_->queue.pop_front();
    }
    if (!state_->SpeakOne(item)) {
      state_->GoSilent();
      return;
    }
  }
}

bool ScreenSpeech::silent() const { return state_->silent; }

}  // namespace pc
