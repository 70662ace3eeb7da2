// The web host's own logic off the browser: keyboard events as PC keys, and
// the host's presents, waits, keys and speaker against a page with a virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/blink.h"
#include "hosts/common/render.h"
#include "hosts/web/browser_page.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_keys.h"
#include "pc/console.h"
#include "pc/keys.h"
#include "pc/machine.h"
#include "pc/screen_note.h"

namespace {

using pc::DomKey;
using pc::KeyStroke;

// ---- Keys ----

struct KeyCase {
  DomKey dom;
  std::optional<KeyStroke> want;
};

TEST(WebKeys, KeyboardEventsGiveThePcKeysOfTheWindow) {
  const KeyCase cases[] = {
      {{"Enter"}, pc::kKeyEnter},
      {{"Escape"}, pc::kKeyEsc},
      {{" "}, pc::kKeySpace},
      {{"Backspace"}, pc::kKeyBackspace},
      {{"Tab"}, pc::kKeyTab},
      {{"Tab", true}, pc::kKeyShiftTab},
      {{"ArrowUp"}, pc::kKeyUp},
      {{"ArrowDown"}, pc::kKeyDown},
      {{"ArrowLeft"}, pc::kKeyLeft},
      {{"ArrowRight"}, pc::kKeyRight},
      {{"Home"}, pc::kKeyHome},
      {{"End"}, pc::kKeyEnd},
      {{"PageUp"}, pc::kKeyPgUp},
      {{"PageDown"}, pc::kKeyPgDn},
      {{"Insert"}, pc::kKeyIns},
      {{"Delete"}, pc::kKeyDel},
      {{"F1"}, pc::FunctionKey(1)},
      {{"F10"}, pc::FunctionKey(10)},
      {{"5"}, KeyStroke{'5', 0}},
      {{"5", true}, KeyStroke{'5', 0}},
      {{"%", true}, KeyStroke{'%', 0}},
      {{"Ж", true}, KeyStroke{0x86, 0}},  // code page 866
      {{"ё"}, KeyStroke{0xF1, 0}},
      // Keys the PC keyboard does not give, and the browser's own combinations.
      {{"F11"}, std::nullopt},
      {{"F12"}, std::nullopt},
      {{"Shift", true}, std::nullopt},
      {{"Dead"}, std::nullopt},
      {{"Unidentified"}, std::nullopt},
      {{"Clear"}, std::nullopt},
      {{"€"}, std::nullopt},
      {{"😀"}, std::nullopt},
      {{"\xD0"}, std::nullopt},            // a cut sequence
      {{"\xD0\x96\x96"}, std::nullopt},    // one character and a stray byte
      {{""}, std::nullopt},
      {{"r", false, true}, std::nullopt},
      {{"Enter", false, false, true}, std::nullopt},
      {{"f", false, false, false, true}, std::nullopt},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.dom.key));
    const auto got = pc::StrokeOf(c.dom);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->ch, c.want->ch);
      EXPECT_EQ(got->scan, c.want->scan);
    }
  }
}

// ---- The host ----

// A page on a virtual clock: only sleeps and waits advance it.
class FakePage : public pc::BrowserPage {
 public:
  struct Presented {
    int w, h, y0, y1;
    std::vector<uint8_t> rgba;  // the whole picture as sent
  };
  double now = 1000;
  std::vector<int> sleeps, waits;
  std::vector<Presented> presents;
  std::vector<double> tones;
  std::vector<int> ended;
  pc::WebHost* host = nullptr;
  std::vector<KeyStroke> keys_during_wait;  // typed while the program waits

  double NowMs() override { return now; }
  void Sleep(int ms) override {
    sleeps.push_back(ms);
    now += ms;
  }
  void WaitForKey(int timeout_ms) override {
    waits.push_back(timeout_ms);
    if (!keys_during_wait.empty() && host) {
      now += 1;
      for (KeyStroke k : keys_during_wait) host->KeyDown(k);
      keys_during_wait.clear();
      return;
    }
    now += timeout_ms;
  }
  void Present(const uint8_t* rgba, int w, int h, int y0, int y1) override {
    presents.push_back({w, h, y0, y1, std::vector<uint8_t>(rgba, rgba + size_t(w) * h * 4)});
  }
  void Speaker(double hz) override { tones.push_back(hz); }
  uint32_t TimeOfDayMs() override { return 12345; }
  void Ended(int code) override { ended.push_back(code); }
  void Halt() override {}
  struct Said {
    std::string whole, news;
    bool urgent;
  };
  std::vector<Said> said;
  void Describe(std::string_view whole, std::string_view news, bool urgent) override {
    said.push_back({std::string(whole), std::string(news), urgent});
  }
};

struct WebPc {
  explicit WebPc(pc::WebHostOptions o = {}) : host(page, o), m(host) {
    page.host = &host;
    pc::BindMachine(&m);
    m.text.cursor_start |= pc::kCursorOffBit;  // nothing blinks
    host.OpenDisplay();
  }
  FakePage page;
  pc::WebHost host;
  pc::Machine m;
};

TEST(WebHost, PresentsOnlyWhatChangedAndNothingWhileNothingChanges) {
  WebPc pc;
  pc.m.Char(0, 0) = 'A';
  pc.m.Attr(0, 0) = 0x1F;
  pc.m.Touch();
  pc.host.WaitForInput(pc.m);
  ASSERT_EQ(pc.page.presents.size(), 1u);
  const auto& first = pc.page.presents[0];
  EXPECT_EQ(first.w, 640);
  EXPECT_EQ(first.h, 400);
  EXPECT_EQ(first.y0, 0);  // the first picture goes whole
  EXPECT_EQ(first.y1, 400);
  // The canvas takes bytes R, G, B, A: the blue background of cell 0, 0.
  std::vector<uint32_t> argb(640 * 400);
  pc::RenderText(pc.m, pc::BlinkPhase{}, argb.data());
  const uint32_t p = argb[0];
  EXPECT_EQ(first.rgba[0], uint8_t(p >> 16));
  EXPECT_EQ(first.rgba[1], uint8_t(p >> 8));
  EXPECT_EQ(first.rgba[2], uint8_t(p));
  EXPECT_EQ(first.rgba[3], 255);
  EXPECT_EQ(pc.page.waits.back(), 500);  // nothing blinks: the longest wait

  for (int i = 0; i < 3; ++i) pc.host.WaitForInput(pc.m);
  EXPECT_EQ(pc.page.presents.size(), 1u);

  // A change on text row 5 sends some of that row's 16 pixel rows alone.
  pc.m.Char(10, 5) = 'B';
  pc.m.Attr(10, 5) = 0x07;
  pc.m.Touch();
  pc.host.WaitForInput(pc.m);
  ASSERT_EQ(pc.page.presents.size(), 2u);
  EXPECT_GE(pc.page.presents[1].y0, 80);
  EXPECT_LE(pc.page.presents[1].y1, 96);
  EXPECT_LT(pc.page.presents[1].y0, pc.page.presents[1].y1);

  // A touch that changes no pixel sends nothing.
  pc.m.Touch();
  pc.host.WaitForInput(pc.m);
  EXPECT_EQ(pc.page.presents.size(), 2u);

  // Graphics mode: the canvas takes 640x480 as a whole.
  pc.m.SetGraphicsMode();
  pc.m.Touch();
  pc.host.WaitForInput(pc.m);
  ASSERT_EQ(pc.page.presents.size(), 3u);
  EXPECT_EQ(pc.page.presents[2].h, 480);
  EXPECT_EQ(pc.page.presents[2].y0, 0);
  EXPECT_EQ(pc.page.presents[2].y1, 480);
}

TEST(WebHost, TheCursorBlinksAtTheVgaPhasesAndWaitsEndAtItsChanges) {
  WebPc pc;
  pc.m.text.cursor_start = 6;  // a visible underline at 0, 0
  pc.page.now = 0;
  pc.host.WaitForInput(pc.m);  // presents at 0 ms, waits for the cursor's change
  ASSERT_EQ(pc.page.waits.size(), 1u);
  EXPECT_EQ(pc.page.now, double(pc::NextBlinkChangeMs(0, pc::kCursorBlinkFrames)));
  for (int i = 0; i < 4; ++i) pc.host.WaitForInput(pc.m);
  // After the first picture, one present at each change, of the cursor's lines
  // 13 and 14 of its cell only.
  ASSERT_EQ(pc.page.presents.size(), 6u);
  for (size_t i = 1; i < pc.page.presents.size(); ++i) {
    EXPECT_EQ(pc.page.presents[i].y0, 13) << i;
    EXPECT_EQ(pc.page.presents[i].y1, 15) << i;
  }
}

TEST(WebHost, KeysReachTheBufferWhenTheProgramAsksAndAtMostABufferFull) {
  WebPc pc;
  pc.page.keys_during_wait = {pc::kKeyDown};
  EXPECT_EQ(pc::readkey(), 0);
  EXPECT_EQ(pc::readkey(), pc::kScanDown);

  for (int i = 0; i < 20; ++i) pc.host.KeyDown(KeyStroke{uint8_t('a' + i), 0});
  EXPECT_EQ(pc.host.typed(), size_t(pc::KeyboardState::kCapacity));
  std::string got;
  while (pc::keypressed()) got += char(pc::readkey());
  EXPECT_EQ(got, "abcdefghijklmno");
}

// A loop whose every pass changes the screen, as the closing prompt's colour
// cycle does.
TEST(WebHost, PollingLoopsKeepAMillisecondAPollAndGiveTheBrowserItsTurns) {
  WebPc pc;
  const auto pass = [&] {
    pc.m.Touch();
    return pc::keypressed();
  };
  const double start = pc.page.now;
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(pass());
  EXPECT_NEAR(pc.page.now - start, 1000, 5);
  // Timers of the browser run no shorter than 4 ms; 0 is a turn given at once.
  for (int ms : pc.page.sleeps) EXPECT_TRUE(ms == 0 || ms >= 4) << ms;
  // A page held up (a background tab) does not make the loop race afterwards.
  pc.page.now += 5000;
  pc.page.sleeps.clear();
  for (int i = 0; i < 100; ++i) pass();
  int slept = 0;
  for (int ms : pc.page.sleeps) slept += ms;
  EXPECT_GE(slept, 90);
}

// A pass that changes neither the screen nor the speaker (the explanation
// without blinking) gives the page the thread until a key, or the longest
// wait where nothing blinks: no wake a refresh for nothing.
TEST(WebHost, APollingLoopThatChangesNothingRestsUntilAKey) {
  WebPc pc;
  EXPECT_FALSE(pc::keypressed());  // the loop's first pass
  pc.page.sleeps.clear();
  pc.page.waits.clear();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pc::keypressed());
  EXPECT_TRUE(pc.page.sleeps.empty());
  EXPECT_EQ(pc.page.waits, (std::vector<int>{500, 500, 500}));
  // A key ends the rest at once, and the next pass has it.
  pc.page.keys_during_wait = {pc::kKeyDown};
  const double start = pc.page.now;
  EXPECT_FALSE(pc::keypressed());
  EXPECT_TRUE(pc::keypressed());
  EXPECT_EQ(pc.page.now - start, 1);
}

TEST(WebHost, DelaysLastTheirTimeAndPresentWhatWasDrawn) {
  WebPc pc;
  pc.m.SetGraphicsMode();
  pc.m.Touch();
  const double start = pc.page.now;
  pc::delay(20);
  EXPECT_GE(pc.page.now - start, 20);
  EXPECT_LT(pc.page.now - start, 21);
  EXPECT_EQ(pc.page.presents.size(), 1u);
}

TEST(WebHost, TheSpeakerSoundsThePitsFrequencies) {
  WebPc pc;
  pc::sound(800);
  pc::sound(800);  // the same tone again changes nothing
  pc::sound(2000);
  pc::nosound();
  ASSERT_EQ(pc.page.tones.size(), 3u);
  EXPECT_DOUBLE_EQ(pc.page.tones[0], 1193182.0 / (1193182 / 800));
  EXPECT_DOUBLE_EQ(pc.page.tones[1], 1193182.0 / (1193182 / 2000));
  EXPECT_EQ(pc.page.tones[2], 0.0);
}

TEST(WebHost, ThePageHearsTheScreensWordsWhenTheProgramAsksForInput) {
  WebPc pc;
  pc.m.Char(0, 0) = 'A';
  pc.m.Touch();
  pc.host.PollKeys(pc.m);
  pc.host.PollKeys(pc.m);  // unchanged: said once
  ASSERT_EQ(pc.page.said.size(), 1u);
  EXPECT_EQ(pc.page.said[0].news, "A");
  pc.m.SetGraphicsMode();
  pc::AddToDescription("Промах!", true);
  pc.host.PollKeys(pc.m);
  ASSERT_EQ(pc.page.said.size(), 2u);
  EXPECT_EQ(pc.page.said[1].news, "Промах!");
  EXPECT_TRUE(pc.page.said[1].urgent);
}

// A page that also keeps when each tone is to sound, and what the screen's
// words were each time the page had the thread.
class TimedPage : public FakePage {
 public:
  std::vector<double> tone_times;  // page time at which each tone sounds
  pc::Machine* machine = nullptr;
  std::vector<std::pair<std::string, char>> at_sleep;  // the words said, the screen's first cell
  void SpeakerIn(double hz, double in_ms) override {
    tones.push_back(hz);
    tone_times.push_back(now + in_ms);
  }
  void Sleep(int ms) override {
    at_sleep.emplace_back(said.empty() ? "" : said.back().whole, char(machine->Char(0, 0)));
    FakePage::Sleep(ms);
  }
};

struct TimedPc {
  TimedPc() : host(page), m(host) {
    pc::BindMachine(&m);
    m.text.cursor_start |= pc::kCursorOffBit;
    page.machine = &m;
    host.OpenDisplay();
  }
  TimedPage page;
  pc::WebHost host;
  pc::Machine m;
};

// A polling loop that changes the screen at every pass (as the closing
// prompt's colour cycle does) wakes once a present, not once a timer's least.
TEST(WebHost, APollingLoopRunsAFramesPassesAtOnceAndWakesForThePresent) {
  TimedPc pc;
  const double start = pc.page.now;
  for (int i = 0; i < 1000; ++i) {
    pc.m.Char(0, 0) = uint8_t('A' + i % 2);
    pc.m.Touch();
    EXPECT_FALSE(pc::keypressed());
  }
  EXPECT_NEAR(pc.page.now - start, 1000, 20);
  EXPECT_GE(pc.page.presents.size(), 55u);
  EXPECT_LE(pc.page.presents.size(), 61u);
  EXPECT_GE(pc.page.sleeps.size(), 55u);
  EXPECT_LE(pc.page.sleeps.size(), 62u);
}

// Passes run ahead of the clock: each one's tone is set for its own
// millisecond, so a siren that steps each pass still steps once a millisecond.
TEST(WebHost, TonesOfPassesRunAheadSoundAtTheirPassesTimes) {
  TimedPc pc;
  for (int i = 0; i < 200; ++i) {
    pc.m.Touch();
    EXPECT_FALSE(pc::keypressed());
    pc::sound(uint32_t(500 + 25 * (i % 2)));
  }
  ASSERT_EQ(pc.page.tone_times.size(), 200u);
  for (size_t i = 1; i < pc.page.tone_times.size(); ++i)
    EXPECT_NEAR(pc.page.tone_times[i] - pc.page.tone_times[i - 1], 1.0, 1e-6) << i;
  pc::delay(5);
  pc::nosound();  // outside a polling loop: at once
  EXPECT_EQ(pc.page.tone_times.back(), pc.page.now);
}

// The words of a screen that changes at every pass are looked at about once a
// refresh, and are those of the screen shown whenever the page has the thread.
TEST(WebHost, APollingLoopsWordsAreCurrentWheneverThePageHasTheThread) {
  TimedPc pc;
  for (int i = 0; i < 500; ++i) {
    pc.m.Char(0, 0) = uint8_t('A' + i % 26);
    pc.m.Touch();
    EXPECT_FALSE(pc::keypressed());
  }
  ASSERT_GE(pc.page.at_sleep.size(), 25u);
  for (const auto& [words, first] : pc.page.at_sleep) EXPECT_EQ(words.substr(0, 1), std::string(1, first));
  EXPECT_LE(pc.page.said.size(), 500u / 16 + pc.page.sleeps.size() + 2);
}

TEST(WebHost, TheEndSilencesTheSpeakerAndTellsThePageTheCode) {
  WebPc pc({2});
  EXPECT_FALSE(pc.host.AllocationFails());
  EXPECT_TRUE(pc.host.AllocationFails());  // the second, as asked
  EXPECT_FALSE(pc.host.AllocationFails());
  pc::sound(500);
  pc.host.Exited(pc.m, 203, false);
  ASSERT_EQ(pc.page.ended.size(), 1u);
  EXPECT_EQ(pc.page.ended[0], 203);
  EXPECT_EQ(pc.page.tones.back(), 0.0);
}

}  // namespace
