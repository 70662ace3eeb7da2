// The window's speech: what the screen's words become when spoken, which
// priority each gets and in which order, over a scripted lesson on a fake
// service; when speech starts at all, and how a failing service goes silent.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "hosts/common/runner.h"
#include "hosts/sdl/speech.h"
#include "lang/language.h"
#include "shell/program.h"
#include "test_support.h"

namespace {

// Records what it is asked to do as "message: …", "important: …", "cancel".
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::string> opened;  // the languages asked for
  bool open_ok = true;
  int fail_at = 0;  // the nth call (1-based) fails; 0: none
};

class FakeService : public pc::SpeechService {
 public:
  explicit FakeService(Recorder* r, std::shared_future<void> open_gate = {}) : r_(r), gate_(open_gate) {}
  bool Open(const std::string& language, std::string* why) override {
    if (gate_.valid()) gate_.wait();
    r_->opened.push_back(language);
    if (!r_->open_ok) *why = "no daemon";
    return r_->open_ok;
  }
  bool Say(const std::string& text, pc::SpeechPriority p) override {
    return Call((p == pc::SpeechPriority::Important ? "important: " : "message: ") + text);
  }
  bool Cancel() override { return Call("cancel"); }
  bool SetLanguage(const std::string& language) override { return Call("language: " + language); }

 private:
  bool Call(std::string what) {
    r_->calls.push_back(std::move(what));
    return r_->fail_at == 0 || int(r_->calls.size()) < r_->fail_at;
  }
  Recorder* r_;
  std::shared_future<void> gate_;
};

// The headless host with the window's hook: the speech hears the screen each
// time the program asks for input; with say_at_once it also speaks then, as a
// thread that keeps up would.
class SpeakingHost : public pc::HeadlessHost {
 public:
  SpeakingHost(const std::string& keys, pc::ScreenSpeech* speech, bool say_at_once)
      : HeadlessHost(*pc::ParseKeys(keys, nullptr)), speech_(speech), at_once_(say_at_once) {}
  void PollKeys(pc::Machine& m) override {
    speech_->Update(m);
    if (at_once_) speech_->RunPending();
    HeadlessHost::PollKeys(m);
  }

 private:
  pc::ScreenSpeech* speech_;
  bool at_once_;
};

struct Start {
  bool asked = true;
  bool screen_reader = false;
};

std::unique_ptr<pc::ScreenSpeech> MakeSpeech(Recorder* r, Start s, std::vector<std::string>* reports) {
  pc::SpeechSetup setup;
  setup.asked = s.asked;
  setup.screen_reader_on = [on = s.screen_reader] { return on; };
  setup.report = [reports](const std::string& line) { reports->push_back(line); };
  return std::make_unique<pc::ScreenSpeech>(std::make_unique<FakeService>(r), setup);
}

void RunLesson(const std::string& keys, pc::ScreenSpeech* speech, bool say_at_once = true) {
  SpeakingHost host(keys, speech, say_at_once);
  pc::Machine m(host);
  m.data_dir = testing_support::TestPc::DataDir();
  EXPECT_EQ(pc::RunProgram(m, [] { return divebomb::ProgramMain({}); }), 0);
  speech->RunPending();
}

int Find(const std::vector<std::string>& calls, const std::string& text, int from = 0) {
  for (size_t i = size_t(from); i < calls.size(); ++i)
    if (calls[i].find(text) != std::string::npos) return int(i);
  return -1;
}

// Title, a menu move, the short statement, a miss at s = 1000, back to the
// menu, a hit at s = 3295, out.
constexpr char kLesson[] =
    "Space Down Down Enter type:1000 Enter wait:30000 Space Enter type:3295 Enter wait:30000 Space Esc";

TEST(SpokenText, EachPartIsASentence) {
  const struct {
    const char* news;
    const char* spoken;
  } cases[] = {
      {"Заставка\nТо, что Вы увидели при запуске программы", "Заставка. То, что Вы увидели при запуске программы"},
      {"h = 5000 м\nv = 250 м/с", "h = 5000 м. v = 250 м/с"},
      {"Промах! При s = 1000 м бомба упала в 2306 м за целью.", "Промах! При s = 1000 м бомба упала в 2306 м за целью."},
      {"Введите s:\n 7 ", "Введите s: 7"},
      {"3", "3"},
      {"Подождите…\n\n", "Подождите…"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::SpokenText(c.news), c.spoken) << c.news;
}

TEST(ScreenSpeech, TheLessonIsSpokenInOrderAndTheOutcomesInterrupt) {
  Recorder r;
  std::vector<std::string> reports;
  auto speech = MakeSpeech(&r, {}, &reports);
  RunLesson(kLesson, speech.get());
  EXPECT_EQ(r.opened, std::vector<std::string>{"ru"});
  EXPECT_TRUE(reports.empty());
  const std::vector<std::string>& c = r.calls;
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c[0], "message: Пикирующий бомбардировщик. ВЕЛУНТА КОРСАНИ. Нажмите [ПРОБЕЛ] для продолжения...");
  const int menu_move = Find(c, "message: Полное условие");
  const int digit = Find(c, "message: 1", menu_move);
  const int miss = Find(c, "important: Промах! При s = 1000 м", digit);
  const int hit = Find(c, "important: Попадание", miss);
  EXPECT_GT(menu_move, 0);
  EXPECT_GT(digit, menu_move);
  ASSERT_GT(miss, digit);
  ASSERT_GT(hit, miss);
  // Each outcome first stops what is being said; nothing else is important.
  EXPECT_EQ(c[size_t(miss) - 1], "cancel");
  EXPECT_EQ(c[size_t(hit) - 1], "cancel");
  int important = 0;
  for (const std::string& s : c) important += s.rfind("important: ", 0) == 0;
  EXPECT_EQ(important, 2);
  for (const std::string& s : c) EXPECT_EQ(s.find('\n'), std::string::npos) << s;
}

TEST(ScreenSpeech, AnOutcomeDropsThePoliteNewsStillWaiting) {
  Recorder r;
  std::vector<std::string> reports;
  auto speech = MakeSpeech(&r, {}, &reports);
  RunLesson("Space Down Down Enter type:1000 Enter wait:30000 Space Esc", speech.get(), false);
  ASSERT_GE(r.calls.size(), 2u);
  EXPECT_EQ(r.calls[0], "cancel");
  EXPECT_EQ(r.calls[1].rfind("important: Промах! При s = 1000 м", 0), 0u) << r.calls[1];
}

TEST(ScreenSpeech, SpeechStartsOnlyWhenAskedOrTheScreenReaderIsOn) {
  const struct {
    Start start;
    bool open_ok;
    bool opened;
    bool speaks;
    std::vector<std::string> reports;
  } cases[] = {
      {{true, false}, true, true, true, {}},
      {{true, false}, false, true, false, {"no speech: no daemon"}},
      {{false, true}, true, true, true, {}},
      {{false, true}, false, true, false, {}},  // detected, no service: silence
      {{false, false}, true, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked " << c.start.asked << ", reader " << c.start.screen_reader
                                    << ", open " << c.open_ok);
    Recorder r;
    r.open_ok = c.open_ok;
    std::vector<std::string> reports;
    auto speech = MakeSpeech(&r, c.start, &reports);
    RunLesson("Space Esc", speech.get());
    EXPECT_EQ(!r.opened.empty(), c.opened);
    EXPECT_EQ(!r.calls.empty(), c.speaks);
    EXPECT_EQ(speech->silent(), !c.speaks);
    EXPECT_EQ(reports, c.reports);
  }
}

// Ctrl+F3 sets the next language and starts the lesson again on a new machine:
// the voice changes before the new title is said, and what still waited in
// the old language is not said at all.
TEST(ScreenSpeech, TheVoiceFollowsTheLanguageChangedWhileTheLessonRuns) {
  for (const bool keeps_up : {true, false}) {
    SCOPED_TRACE(keeps_up ? "a service that keeps up" : "a service still busy");
    Recorder r;
    std::vector<std::string> reports;
    auto speech = MakeSpeech(&r, {}, &reports);
    {
      SpeakingHost host("Space Down Down Esc", speech.get(), keeps_up);
      pc::Machine m(host);
      m.data_dir = testing_support::TestPc::DataDir();
      EXPECT_EQ(pc::RunProgram(m, [] { return divebomb::ProgramMain({}); }), 0);
    }
    const size_t russian = r.calls.size();
    lang::SetLanguage(lang::NextLanguage(lang::CurrentLanguage()));
    RunLesson("Space Esc", speech.get(), keeps_up);
    lang::SetLanguage(lang::Russian());
    EXPECT_EQ(r.opened, std::vector<std::string>{"ru"});
    EXPECT_TRUE(reports.empty());
    const std::vector<std::string>& c = r.calls;
    const int change = Find(c, "language: en");
    ASSERT_GE(change, 1);
    EXPECT_EQ(c[size_t(change) - 1], "cancel");
    EXPECT_EQ(Find(c, "language: ", change + 1), -1);
    ASSERT_GT(c.size(), size_t(change) + 1);
    EXPECT_EQ(c[size_t(change) + 1].rfind("message: Dive Bomber.", 0), 0u) << c[size_t(change) + 1];
    EXPECT_EQ(Find(c, "МЕНЮ", change), -1);
    for (size_t i = size_t(change) + 1; i < c.size(); ++i)
      EXPECT_EQ(c[i].find("Пикирующий"), std::string::npos) << c[i];
    // Kept up: the Russian lesson was said before the change; busy: none of it.
    if (keeps_up) {
      EXPECT_GT(russian, 2u);
      EXPECT_EQ(size_t(change) - 1, russian);
    } else {
      EXPECT_EQ(russian, 0u);
      EXPECT_EQ(change, 1);
    }
  }
}

TEST(ScreenSpeech, AServiceThatFailsLaterIsNamedOnceAndLeftAlone) {
  Recorder r;
  r.fail_at = 3;
  std::vector<std::string> reports;
  auto speech = MakeSpeech(&r, {}, &reports);
  RunLesson(kLesson, speech.get());
  EXPECT_EQ(r.calls.size(), 3u);
  EXPECT_TRUE(speech->silent());
  EXPECT_EQ(reports, std::vector<std::string>{"speech stopped: the speech service does not answer"});
}

TEST(ScreenSpeech, TheWindowNeverWaitsForAServiceStillStarting) {
  Recorder r;
  std::promise<void> gate;
  pc::SpeechSetup setup;
  setup.asked = true;
  auto speech = std::make_unique<pc::ScreenSpeech>(std::make_unique<FakeService>(&r, gate.get_future().share()),
                                                   setup);
  speech->Start();
  // The whole lesson runs while the service has not yet connected.
  SpeakingHost host(kLesson, speech.get(), false);
  pc::Machine m(host);
  m.data_dir = testing_support::TestPc::DataDir();
  EXPECT_EQ(pc::RunProgram(m, [] { return divebomb::ProgramMain({}); }), 0);
  EXPECT_TRUE(r.opened.empty());
  gate.set_value();
  speech.reset();  // ends the thread, which has connected by then
  EXPECT_EQ(r.opened, std::vector<std::string>{"ru"});
}

}  // namespace
