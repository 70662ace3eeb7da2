// The present pacer on a fake clock: when each kind of pass presents, when a
// host is woken for a held-back present or a blink, and what a blink makes stale.
#include "hosts/common/present_pacer.h"

#include <gtest/gtest.h>

namespace {

using pc::PassKind;
using pc::ScreenState;

constexpr int64_t kRefresh = 16667;

struct FakeClock : pc::PaceClock {
  int64_t now = 10'060'000;  // a cursor change falls before the characters' next
  int64_t NowUs() const override { return now; }
};

struct Paced {
  Paced() { pacer.SetRefreshUs(kRefresh); }
  // Paints generation g now, as a host does after Due.
  void Paint(uint64_t g, bool pushed = true) { pacer.Painted(g, pacer.Phase(), pushed); }
  FakeClock clock;
  pc::PresentPacer pacer{clock};
};

constexpr ScreenState kGen(uint64_t g) { return ScreenState{g, false, false}; }

TEST(PresentPacer, EachKindOfPassPresentsAStalePictureWhenItMay) {
  struct Case {
    const char* what;
    int64_t since_present, since_rest;  // before the pass, in µs
    bool polling, pausing, waiting;     // whether each kind presents
  } cases[] = {
      {"within the refresh", 5000, 100000, false, false, true},
      {"a refresh after the last present", kRefresh, 100000, true, true, true},
      {"within the refresh after a rest", 100000, 5000, false, true, true},
      {"a refresh after the rest", 100000, kRefresh, true, true, true},
  };
  for (const Case& c : cases) {
    Paced p;
    const int64_t pass = p.clock.now;
    auto present = [&] {
      p.clock.now = pass - c.since_present;
      p.Paint(1);
    };
    auto rest = [&] {
      p.clock.now = pass - c.since_rest;
      p.pacer.Rested();
    };
    if (c.since_present >= c.since_rest) {
      present();
      rest();
    } else {
      rest();
      present();
    }
    p.clock.now = pass;
    EXPECT_EQ(p.pacer.Due(PassKind::Polling, kGen(2)), c.polling) << c.what;
    EXPECT_EQ(p.pacer.Due(PassKind::Pausing, kGen(2)), c.pausing) << c.what;
    EXPECT_EQ(p.pacer.Due(PassKind::Waiting, kGen(2)), c.waiting) << c.what;
    // What is shown already is never due.
    for (PassKind k : {PassKind::Polling, PassKind::Pausing, PassKind::Waiting})
      EXPECT_FALSE(p.pacer.Due(k, kGen(1))) << c.what;
  }
}

TEST(PresentPacer, APaintThatPushedNothingTakesNoRefresh) {
  Paced p;
  p.Paint(1);
  p.clock.now += kRefresh;
  p.Paint(2, false);  // a touch that changed no pixel
  p.clock.now += 1000;
  EXPECT_FALSE(p.pacer.Stale(kGen(2)));
  EXPECT_TRUE(p.pacer.Due(PassKind::Pausing, kGen(3)));
  p.pacer.Force();  // the window lost its picture
  EXPECT_TRUE(p.pacer.Stale(kGen(3)));
}

TEST(PresentPacer, HostsAreWokenForAHeldBackPresentAndForTheBlinkThatShows) {
  Paced p;
  p.Paint(1);
  const int64_t presented = p.clock.now;
  const int64_t limit = presented + 500000;
  p.clock.now += 2000;
  p.pacer.Rested();
  p.clock.now += 1000;
  // Stale: a pause wakes a refresh after the present, a polling loop also
  // waits out the refresh after the rest, a wait for a key presents at once.
  EXPECT_EQ(p.pacer.NextChangeUs(PassKind::Pausing, kGen(2), limit), presented + kRefresh);
  EXPECT_EQ(p.pacer.NextChangeUs(PassKind::Polling, kGen(2), limit), presented + 2000 + kRefresh);
  EXPECT_EQ(p.pacer.NextChangeUs(PassKind::Waiting, kGen(2), limit), p.clock.now);
  EXPECT_EQ(p.pacer.NextChangeUs(PassKind::Pausing, kGen(2), presented + 5000), presented + 5000);

  // Up to date: only what blinks wakes, the cursor every 8 frames, else
  // blinking characters every 16; nothing blinking waits to the limit.
  const uint64_t ms = uint64_t(p.clock.now / 1000);
  const int64_t cursor = int64_t(pc::NextBlinkChangeMs(ms, pc::kCursorBlinkFrames)) * 1000;
  const int64_t chars = int64_t(pc::NextBlinkChangeMs(ms, pc::kCharBlinkFrames)) * 1000;
  ASSERT_NE(cursor, chars);
  struct Case {
    bool chars, cursor;
    int64_t wake;
  } cases[] = {{false, false, limit}, {true, false, chars}, {false, true, cursor}, {true, true, cursor}};
  for (const Case& c : cases) {
    const ScreenState s{1, c.chars, c.cursor};
    for (PassKind k : {PassKind::Polling, PassKind::Pausing, PassKind::Waiting})
      EXPECT_EQ(p.pacer.NextChangeUs(k, s, limit), c.wake) << c.chars << c.cursor;
  }
}

TEST(PresentPacer, ABlinkMakesThePictureStaleOnlyWhereSomethingBlinks) {
  Paced p;
  p.Paint(1);
  const pc::BlinkPhase shown = p.pacer.Phase();
  // On to the next change of the cursor's phase (the characters' stays).
  p.clock.now = int64_t(pc::NextBlinkChangeMs(uint64_t(p.clock.now / 1000), pc::kCursorBlinkFrames)) * 1000;
  const pc::BlinkPhase now = p.pacer.Phase();
  ASSERT_NE(now.cursor_on, shown.cursor_on);
  EXPECT_TRUE(p.pacer.Stale(ScreenState{1, false, true}));
  EXPECT_FALSE(p.pacer.Stale(ScreenState{1, false, false}));
  EXPECT_EQ(p.pacer.Stale(ScreenState{1, true, false}), now.chars_on != shown.chars_on);
  // A present of the blink makes it shown.
  p.Paint(1);
  EXPECT_FALSE(p.pacer.Stale(ScreenState{1, true, true}));
}

}  // namespace
