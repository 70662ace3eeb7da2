// The flight of the bombing run frame by frame: the phases, the hit window,
// the answers too small or too large for a complete flight, the siren, the
// target's destruction, a key that cuts the flight short and the prompt.
#include <gtest/gtest.h>

#include <cstdint>

#include "pc/colors.h"
#include "pc/graph.h"
#include "state/globals.h"
#include "sim/bombing_run.h"
#include "sim/flight.h"
#include "sim/siren.h"
#include "sim/sprite_set.h"
#include "sim/target.h"
#include "sim_fixture.h"
#include "test_support.h"

namespace divebomb {
namespace {

using sim_fixture::FlightScene;

// Frame numbers count from the frame in which the dive starts.
struct Trace {
  int level_frames = -1;  // frames before the dive starts
  int release = -1, pull_out = -1, ground = -1, last = -1;
  Outcome result = Outcome::None;
  Real bomb_x = 0, bomb_y = 0, bomb_t = 0;
  size_t sounds_before_ground = 0, sounds_at_ground = 0;
};

size_t SoundsFrom(const pc::HeadlessHost& host, size_t first_event) {
  size_t n = 0;
  for (size_t i = first_event; i < host.events().size(); ++i) n += host.events()[i].event == "sound";
  return n;
}

Trace Fly(FlightScene& scene, int16_t s) {
  Trace tr;
  FlightState f;
  SetUpFlight(f, {.answer = s});
  int dive_start = -1;
  for (int frame = 0;; ++frame) {
    const size_t events = scene.pc.host.events().size();
    const bool more = FlightFrame(f);
    if (dive_start < 0 && !Bodies[kLevelPlane].Visible) dive_start = tr.level_frames = frame;
    const int rel = frame - dive_start;
    if (tr.release < 0 && f.Released) tr.release = rel;
    if (tr.pull_out < 0 && Bodies[kClimbingPlane].T > 0) tr.pull_out = rel;
    if (tr.ground < 0 && f.Result != Outcome::None) {
      tr.ground = rel;
      tr.result = f.Result;
      tr.bomb_x = Bodies[kBomb].X;
      tr.bomb_y = Bodies[kBomb].Y;
      tr.bomb_t = Bodies[kBomb].T;
      tr.sounds_before_ground = SoundsFrom(scene.pc.host, 0) - SoundsFrom(scene.pc.host, events);
      tr.sounds_at_ground = SoundsFrom(scene.pc.host, 0);
    }
    if (!more) {
      tr.last = rel;
      break;
    }
  }
  FreeSprites();
  return tr;
}

TEST(Flight, PhasesFollowTheDiveWhateverTheAnswer) {
  FlightScene scene;
  struct Case {
    int16_t s;
    int last;
  };
  // The climbing plane leaves at the top in frame 266, or at the right edge
  // earlier for small s.
  const Case cases[] = {{636, 212}, {700, -1}, {2244, 266}, {3295, 266}, {6500, 266}, {6680, 266}};
  for (const auto& c : cases) {
    const Trace tr = Fly(scene, c.s);
    EXPECT_EQ(tr.release, 100) << c.s;
    EXPECT_EQ(tr.pull_out, 117) << c.s;
    EXPECT_EQ(tr.ground, 207) << c.s;
    EXPECT_NEAR(tr.bomb_t, 18.36, 1e-9) << c.s;
    EXPECT_NEAR(tr.bomb_y, 100.96, 0.01) << c.s;
    EXPECT_NEAR(c.s - tr.bomb_x, 3245.62, 0.01) << c.s;
    if (c.last >= 0) {
      EXPECT_EQ(tr.last, c.last) << c.s;
    }
    EXPECT_GT(tr.last, tr.ground) << c.s;
  }
  // Level flight at 42.5 m a frame from 9780 m until X <= s + 3000 m.
  EXPECT_EQ(Fly(scene, 3300).level_frames, 82);
  EXPECT_EQ(Fly(scene, 700).level_frames, 144);
}

// Every 100 m over the complete range and every metre around the window's
// edges; bench/flight_bench.cpp sweeps every distance.
TEST(Flight, HitWindow) {
  std::vector<int> answers;
  for (int s = 636; s <= 6680; s += 100) answers.push_back(s);
  for (int edge : {2906, 3705})
    for (int s = edge - 8; s <= edge + 8; ++s) answers.push_back(s);
  answers.push_back(6680);
  for (int s : answers) {
    FlightScene scene;
    const Trace tr = Fly(scene, int16_t(s));
    ASSERT_EQ(tr.ground, 207) << s;
    EXPECT_EQ(tr.result, s >= 2906 && s <= 3705 ? Outcome::Hit : Outcome::Miss) << s;
  }
}

TEST(Flight, AnswersOutsideTheCompleteRange) {
  FlightScene scene;
  // Too small: the bomb leaves at the right edge before the ground test.
  const Trace small = Fly(scene, 635);
  EXPECT_EQ(small.release, 100);
  EXPECT_EQ(small.result, Outcome::None);
  EXPECT_FALSE(Bodies[kBomb].Visible);
  EXPECT_EQ(Bodies[kBomb].Sprite.Left, 619);
  EXPECT_TRUE(scene.pc.host.EventsOf("sound").empty());
  // Too large: the diving plane leaves at the left edge at its first step.
  const Trace large = Fly(scene, 6681);
  EXPECT_EQ(large.level_frames, 3);
  EXPECT_EQ(large.last, 0);
  EXPECT_EQ(large.release, -1);
  EXPECT_EQ(large.result, Outcome::None);
}

TEST(Flight, MissSoundsTheSirenInItsFrameAndHitsStaySilent) {
  FlightScene scene;
  const Trace hit = Fly(scene, 3295);
  EXPECT_EQ(hit.result, Outcome::Hit);
  EXPECT_TRUE(scene.pc.host.EventsOf("sound").empty());

  const Trace miss = Fly(scene, 2905);
  EXPECT_EQ(miss.result, Outcome::Miss);
  const auto sounds = scene.pc.host.EventsOf("sound");
  ASSERT_EQ(miss.sounds_before_ground, 0u);
  ASSERT_EQ(miss.sounds_at_ground, 1u);
  EXPECT_EQ(sounds[0].hz, 525u);  // the first tone of the program's life
  // One tone a frame after the miss, until the flight ends.
  EXPECT_EQ(sounds.size(), size_t(miss.last - miss.ground + 1));
  // The next miss carries the sweep on.
  const uint16_t freq = SirenFreq;
  const uint16_t step = SirenStep;
  Fly(scene, 3706);
  const auto later = scene.pc.host.EventsOf("sound");
  ASSERT_GT(later.size(), sounds.size());
  EXPECT_EQ(later[sounds.size()].hz, uint16_t(freq + step));

  SoundOn = false;
  Fly(scene, 2000);
  EXPECT_EQ(scene.pc.host.EventsOf("sound").size(), later.size());
}

// The image files are outside input: whatever they hold, the flight reads and
// writes only inside its blocks and buffers, and its course does not change.
TEST(Flight, AnyImageContentIsSafe) {
  const std::vector<std::vector<uint8_t>> contents = {
      {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6},  // claims 65536 x 65536 pixels
      {7},                                         // not even a header
      {0, 0, 0},
      sim_fixture::Block(100, 100, [](int x, int y) { return x ^ y; }),  // larger than the saved area
      sim_fixture::Block(640, 40, [](int x, int) { return x; }),         // as wide as the screen
  };
  for (size_t k = 0; k < contents.size(); ++k) {
    FlightScene scene;
    for (int i = 1; i <= kSpriteCount; ++i)
      scene.images.Write(std::string(SpriteFileNames[i]), contents[k]);
    const Trace tr = Fly(scene, 3000);
    EXPECT_EQ(tr.ground, 207) << k;
    EXPECT_EQ(tr.result, Outcome::Hit) << k;
  }
}

TEST(Flight, ExplosionColourCyclesEveryFrame) {
  FlightScene scene;
  FlightState f;
  SetUpFlight(f, {.answer = 3295});
  for (int i = 0; i < 6; ++i) FlightFrame(f);
  FreeSprites();
  std::vector<int> values;
  for (const auto& e : scene.pc.host.EventsOf("palette"))
    if (e.reg == 9) values.push_back(e.value);
  EXPECT_EQ(values, (std::vector<int>{36, 52, 38, 54, 36, 52}));
}

TEST(Flight, SceneHitAndTargetErased) {
  FlightScene scene;
  FlightState f;
  SetUpFlight(f, {.answer = 3295});
  const pc::Machine& m = scene.pc.m;
  // Sky, ground stripes, target in place before the first frame.
  EXPECT_EQ(m.Pixel(300, 10), pc::CYAN);
  EXPECT_EQ(m.Pixel(300, 470), pc::BROWN);
  EXPECT_EQ(m.Pixel(474, 417), 7);
  EXPECT_EQ(m.Pixel(494, 417), sim_fixture::kTargetKeepColor);
  EXPECT_EQ(m.Pixel(474, 458), 8);
  // Clouds 1 to 5 (cloud 0 may lie under the level plane) whole, each with
  // its corner in its band of columns 10 + 100 k to 34 + 100 k, rows 50 to 299.
  for (int k = 1; k <= 5; ++k) {
    int count = 0, min_x = 640, min_y = 480;
    for (int y = 0; y < 459; ++y)
      for (int x = 100 * k; x < 100 * k + 100; ++x)
        if (m.Pixel(x, y) == sim_fixture::kCloudColor) {
          ++count;
          min_x = std::min(min_x, x);
          min_y = std::min(min_y, y);
        }
    EXPECT_EQ(count, 25 * 15) << k;
    EXPECT_GE(min_x, 10 + 100 * k);
    EXPECT_LE(min_x, 34 + 100 * k);
    EXPECT_GE(min_y, 50);
    EXPECT_LE(min_y, 299);
  }
  while (FlightFrame(f)) {
  }
  FreeSprites();
  EXPECT_EQ(f.Result, Outcome::Hit);
  EXPECT_EQ(m.Pixel(555, 5), sim_fixture::kWonColor);
  for (int y = 417; y <= 458; ++y)
    for (int x = 474; x <= 514; ++x) {
      const int c = m.Pixel(x, y);
      ASSERT_TRUE(c != 7 && c != 8) << x << "," << y;
    }
  EXPECT_EQ(m.Pixel(494, 420), sim_fixture::kTargetKeepColor);
  EXPECT_EQ(m.Pixel(492, 459), 9);  // the explosion's centre
  EXPECT_EQ(m.Pixel(502, 459), 9);
}

TEST(EraseTarget, TouchesOnlyTheTwoGreysInsideTheRectangle) {
  FlightScene scene;
  pc::setgraphmode(pc::VGAHI);
  for (int y = 400; y < 470; ++y)
    for (int x = 460; x < 530; ++x) pc::putpixel(x, y, (x + 3 * y) % 16);
  const auto before = sim_fixture::Screen(scene.pc.m);
  EraseTarget(514, 417, 474, 458);  // corners the wrong way round: nothing
  EXPECT_EQ(sim_fixture::Screen(scene.pc.m), before);
  EraseTarget(474, 417, 514, 458);
  for (int y = 400; y < 470; ++y)
    for (int x = 460; x < 530; ++x) {
      const int was = before[y * 640 + x];
      const bool inside = x >= 474 && x <= 514 && y >= 417 && y <= 458;
      const int want = inside && (was == 7 || was == 8) ? 3 : was;
      ASSERT_EQ(scene.pc.m.Pixel(x, y), want) << x << "," << y;
    }
}

TEST(SirenTick, TriangularSweepBetween475And2025) {
  FlightScene scene;
  for (int i = 0; i < 250; ++i) SirenTick();
  const auto sounds = scene.pc.host.EventsOf("sound");
  ASSERT_EQ(sounds.size(), 250u);
  EXPECT_EQ(sounds[0].hz, 525u);
  EXPECT_EQ(sounds[60].hz, 2025u);
  EXPECT_EQ(sounds[61].hz, 2000u);
  EXPECT_EQ(sounds[122].hz, 475u);
  EXPECT_EQ(sounds[123].hz, 500u);
  for (size_t i = 1; i < sounds.size(); ++i) {
    ASSERT_EQ(std::abs(int(sounds[i].hz) - int(sounds[i - 1].hz)), 25) << i;
    ASSERT_GE(sounds[i].hz, 475u);
    ASSERT_LE(sounds[i].hz, 2025u);
  }
}

TEST(SirenTick, SilentWhenSoundIsOffAndSixteenBitWrap) {
  FlightScene scene;
  SoundOn = false;
  SirenTick();
  EXPECT_EQ(SirenFreq, 500);
  EXPECT_TRUE(scene.pc.host.EventsOf("sound").empty());
  SoundOn = true;
  SirenFreq = 10;
  SirenStep = uint16_t(-25);
  SirenTick();  // 10 - 25 wraps to 65521, above 2000
  EXPECT_EQ(SirenFreq, 65521);
  EXPECT_EQ(SirenStep, 65511);
}

// Whole runs through PlayBombingRun, keys from the script.

TEST(PlayBombingRun, KeyEndsTheFlightInAnyPhaseWithoutThePrompt) {
  // Level flight, dive, fall and climb-out at s = 3295 (dive from frame 82).
  for (int ms : {300, 3000, 5000, 7000}) {
    FlightScene scene("wait:" + std::to_string(ms) + " char:97");
    PlayBombingRun({.answer = 3295});
    EXPECT_GE(scene.pc.host.now(), uint64_t(ms)) << ms;
    EXPECT_LE(scene.pc.host.now(), uint64_t(ms) + 21) << ms;
    EXPECT_EQ(scene.pc.m.keyboard.count, 0) << ms;
    EXPECT_EQ(scene.pc.m.mode, pc::VideoMode::Text) << ms;
    for (const auto& e : scene.pc.host.EventsOf("palette")) EXPECT_NE(e.reg, 11) << ms;
    for (int i = 1; i <= kSpriteCount; ++i) EXPECT_EQ(SpriteImages[i], nullptr);
  }
}

int CountColour(const pc::Shot& shot, int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += shot.Index(x, y) == colour;
  return n;
}

TEST(PlayBombingRun, PromptIsSteadyRedOrFlickersWithBlinkMode) {
  for (bool blink : {false, true}) {
    // Keys other than Space are read at the prompt and ignored.
    FlightScene scene("wait:12000 char:13 Esc Up shot:prompt Space");
    BlinkMode = blink;
    PlayBombingRun({.answer = 2000});
    const pc::Shot& shot = *scene.pc.host.shot("prompt");
    ASSERT_EQ(shot.mode, pc::VideoMode::Graphics);
    EXPECT_EQ(shot.Index(555, 5), sim_fixture::kLostColor);
    const int text_colour = blink ? 9 : 11;
    EXPECT_GT(CountColour(shot, text_colour, 196, 224, 499, 239), 300) << blink;
    EXPECT_EQ(CountColour(shot, text_colour, 100, 224, 195, 239), 0) << blink;  // six blanks
    EXPECT_EQ(shot.palette[11], blink ? pc::kDefaultPalette[11] : 36) << blink;
    EXPECT_EQ(scene.pc.m.mode, pc::VideoMode::Text);
    EXPECT_EQ(scene.pc.m.speaker.hz, 0u);  // nosound at the end
    // The siren kept sweeping at the prompt.
    EXPECT_GT(scene.pc.host.EventsOf("sound").size(), 200u);
  }
}

}  // namespace
}  // namespace divebomb
