// The flight lab on the headless host: the telemetry against the closed form,
// slow motion on the virtual clock, pause and step, and the overlay as a layer
// of the picture that leaves the screen and the flight as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "hosts/common/flight_lab.h"
#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "lang/language.h"
#include "pc/ega_palette.h"
#include "shell/lab_forwarder.h"
#include "shell/program.h"
#include "sim/variant.h"
#include "state/globals.h"
#include "test_support.h"

namespace divebomb {
namespace {

struct LabRun {
  std::unique_ptr<pc::HeadlessHost> host;
  std::unique_ptr<pc::Machine> m;
  std::vector<pc::LabFlight> flights;  // each as it ended
  const pc::Shot& shot(const std::string& name) const {
    const pc::Shot* s = host->shot(name);
    if (!s) throw std::runtime_error("no shot " + name);
    return *s;
  }
};

// The whole program posing p with the key script; the lab listens unless told not to.
LabRun RunLab(const Problem& p, const std::string& keys, bool listen = true) {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  if (!tokens) throw std::runtime_error(error);
  LabRun r{std::make_unique<pc::HeadlessHost>(std::move(*tokens)), nullptr, {}};
  r.m = std::make_unique<pc::Machine>(*r.host);
  r.m->data_dir = testing_support::TestPc::DataDir();
  r.host->lab().set_on_ended([&r](const pc::LabFlight& f) { r.flights.push_back(f); });
  LabForwarder forwarder(r.host->lab());
  pc::RunProgram(*r.m, [&] {
    return ProgramMainFor(Lesson{.problem = p, .observer = listen ? &forwarder : nullptr}, {});
  });
  return r;
}

// Menu entry 3 with the answer s, flown to the prompt and a while at it.
std::string FlightKeys(int s, const std::string& during = "", int prompt_ms = 30000) {
  return "Space Down Down Enter type:" + std::to_string(s) + " Enter " + during + " wait:" +
         std::to_string(prompt_ms) + " shot:prompt Space Esc";
}

struct CsvRow {
  double t;
  std::string body;
  double x, y, vx, vy;
};

std::vector<CsvRow> ParseCsv(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "t_s,body,x_m,y_m,vx_ms,vy_ms");
  std::vector<CsvRow> rows;
  while (std::getline(in, line)) {
    CsvRow r{};
    char body[32] = {};
    EXPECT_EQ(std::sscanf(line.c_str(), "%lf,%31[a-z_],%lf,%lf,%lf,%lf", &r.t, body, &r.x, &r.y, &r.vx,
                          &r.vy),
              6)
        << line;
    r.body = body;
    rows.push_back(r);
  }
  return rows;
}

// The bomb's rows against x = v cos(a) t, y = h - v sin(a) t - g t^2 / 2 and
// their derivatives, with t from the release; continued from its last row to
// the ground, the bomb reaches x = s exactly.
TEST(FlightLab, TelemetryFollowsTheClosedForm) {
  const Problem cases[] = {kDefaultProblem, VariantProblem(1), VariantProblem(138),
                           Problem{1000, 100, 70, 0}, Problem{6000, 300, 30, 0}};
  for (const Problem& p : cases) {
    SCOPED_TRACE(std::to_string(p.height) + "/" + std::to_string(p.speed) + "/" + std::to_string(p.angle));
    const int s = RoundedAnswer(p);
    const LabRun r = RunLab(p, FlightKeys(s));
    ASSERT_EQ(r.flights.size(), 1u);
    const pc::LabFlight& f = r.flights[0];
    ASSERT_TRUE(f.release && f.pull_out && f.ground);
    const std::vector<CsvRow> rows = ParseCsv(TelemetryCsv(f));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].body, "target");
    EXPECT_NEAR(rows[0].x, s, 1e-3);
    const double a = AngleRadians(p), v = p.speed, h = p.height, g = kGravity;
    int bombs = 0;
    std::map<double, std::set<std::string>> per_frame;
    for (const CsvRow& row : rows) {
      if (row.body == "target" || row.body == "landing") continue;
      EXPECT_TRUE(per_frame[row.t].insert(row.body).second) << row.body << " twice at " << row.t;
      if (row.body != "bomb") continue;
      ++bombs;
      const double t = row.t - f.release->t;
      EXPECT_NEAR(row.x, v * std::cos(a) * t, 2e-3) << t;
      EXPECT_NEAR(row.y, h - v * std::sin(a) * t - g * t * t / 2, 2e-3) << t;
      EXPECT_NEAR(row.vx, v * std::cos(a), 2e-3) << t;
      EXPECT_NEAR(row.vy, -v * std::sin(a) - g * t, 2e-3) << t;
    }
    EXPECT_GT(bombs, 10);
    // The last bomb row is the ground test's; from there the fall ends at s.
    const pc::LabRow& last_row = [&]() -> const pc::LabRow& {
      for (auto it = f.rows.rbegin(); it != f.rows.rend(); ++it)
        if (it->sample.body == pc::LabBody::kBomb) return *it;
      throw std::runtime_error("no bomb");
    }();
    const pc::LabSample& last = last_row.sample;
    const double tau = (last.vy + std::sqrt(last.vy * last.vy + 2 * g * last.y)) / g;
    EXPECT_NEAR(last.x + last.vx * tau, ExactAnswer(p), 1e-6);
    // The landing event and the data's last row are that point on the ground.
    EXPECT_NEAR(f.ground->x, ExactAnswer(p), 1e-6);
    EXPECT_NEAR(f.ground->miss, ExactAnswer(p) - s, 1e-6);
    EXPECT_TRUE(f.ground->on_target);
    const CsvRow& landing = rows.back();
    EXPECT_EQ(landing.body, "landing");
    EXPECT_NEAR(landing.t, last_row.t + tau, 0.006);
    EXPECT_NEAR(landing.x, ExactAnswer(p), 6e-4);
    EXPECT_EQ(landing.y, 0);
    EXPECT_NEAR(landing.vx, last.vx, 6e-4);
    EXPECT_NEAR(landing.vy, last.vy - g * tau, 6e-4);
    EXPECT_EQ(f.ground->kind, pc::LabEventKind::kHit);
    EXPECT_NEAR(f.release->y, h, 1e-9);
  }
}

// The lesson's time runs slower or faster by exactly the factor: the frames
// from the flight's start to the miss take that much longer on the clock,
// and the siren sounds the same tones.
TEST(FlightLab, SpeedStretchesTheLessonsTimeByItsFactor) {
  const auto miss_after = [](const LabRun& r) {
    uint64_t graphics = 0;
    bool flying = false;
    for (const pc::Event& e : r.host->events()) {
      if (e.event == "mode") {
        flying = e.mode == "graphics";
        graphics = e.t;
      }
      if (e.event == "sound" && flying) return e.t - graphics;
    }
    return uint64_t(0);
  };
  const auto tones = [](const LabRun& r) {
    std::vector<uint32_t> hz;
    for (const pc::Event& e : r.host->EventsOf("sound"))
      if (e.hz > 400) hz.push_back(e.hz);  // the siren's, not the menu's clicks
    hz.resize(std::min<size_t>(hz.size(), 40));
    return hz;
  };
  const LabRun normal = RunLab(kDefaultProblem, FlightKeys(2000));
  const uint64_t base = miss_after(normal);
  ASSERT_GT(base, 1000u);
  const std::pair<std::string, double> cases[] = {{"host:faster", 0.5},
                                                  {"host:slower", 2},
                                                  {"host:slower host:slower", 4},
                                                  {"host:slower host:slower host:slower", 8},
                                                  {"host:slower host:slower host:slower host:slower", 8}};
  for (const auto& [tokens, factor] : cases) {
    SCOPED_TRACE(tokens);
    const LabRun r = RunLab(kDefaultProblem, tokens + " " + FlightKeys(2000, "", 120000));
    EXPECT_NEAR(double(miss_after(r)), double(base) * factor, 1.0);
    EXPECT_EQ(tones(r), tones(normal));
  }
}

// Paused, the flight holds still however long; each step flies one frame.
TEST(FlightLab, PausedFlightHoldsStillAndStepsOneFrame) {
  const LabRun r = RunLab(kDefaultProblem,
                       FlightKeys(3000, "wait:4000 host:pause shot:a wait:5000 shot:b host:step shot:c "
                                        "host:step shot:d host:pause wait:500 shot:e"));
  const pc::Shot &a = r.shot("a"), &b = r.shot("b"), &c = r.shot("c"), &d = r.shot("d");
  EXPECT_GT(a.lab_frames, 100u);
  EXPECT_EQ(b.lab_frames, a.lab_frames);
  EXPECT_EQ(b.indices, a.indices);
  EXPECT_EQ(c.lab_frames, b.lab_frames + 1);
  EXPECT_NE(c.indices, b.indices);
  EXPECT_EQ(d.lab_frames, c.lab_frames + 1);
  EXPECT_GT(r.shot("e").lab_frames, d.lab_frames + 10);
  ASSERT_EQ(r.flights.size(), 1u);
  EXPECT_EQ(r.flights[0].ground->kind, pc::LabEventKind::kHit);
}

// The overlay is the host's layer: the screen's colour numbers and every
// event are those of a run without it, and without any listener.
TEST(FlightLab, OverlayLeavesTheScreenAndTheFlightAsTheyAre) {
  const std::string shots = "wait:9000 shot:dive wait:9000 shot:fall";
  const LabRun plain = RunLab(kDefaultProblem, FlightKeys(2500, shots), false);
  const LabRun lab = RunLab(kDefaultProblem, "host:lab " + FlightKeys(2500, shots));
  for (const char* name : {"dive", "fall", "prompt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(lab.shot(name).indices, plain.shot(name).indices);
    EXPECT_NE(lab.shot(name).rgb, plain.shot(name).rgb);  // the layer is in the picture
  }
  ASSERT_EQ(lab.host->events().size(), plain.host->events().size());
  for (size_t i = 0; i < plain.host->events().size(); ++i)
    EXPECT_EQ(lab.host->events()[i].Json(), plain.host->events()[i].Json()) << i;
  EXPECT_TRUE(plain.flights.empty());
  // Switched off again, the picture is the screen's alone.
  const LabRun off = RunLab(kDefaultProblem, "host:lab host:lab " + FlightKeys(2500, shots));
  EXPECT_EQ(off.shot("fall").rgb, plain.shot("fall").rgb);
}

// The overlay speaks the run's language (as --lang sets it): its readout's
// words from the catalogue and its numbers with the language's separator.
TEST(FlightLab, OverlayTextsAreInTheRunsLanguage) {
  struct Case {
    const char* code;
    const char *body, *to_go, *landing, *seconds;
    char decimal;
  };
  const Case cases[] = {
      {"ru", "бомба: x = ", "до цели ", "перелёт", " с", ','},
      {"de", "Bombe: x = ", "bis zum Ziel ", "zu weit", " s", ','},
      {"en", "bomb: x = ", "to the target ", "long by", " s", '.'},
      {"fr", "bombe : x = ", "jusqu'à la cible ", "long de", " s", ','},
  };
  const auto has = [](const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    lang::SetLanguage(*lang::FindLanguage(c.code));
    const LabRun r = RunLab(kDefaultProblem, "host:lab " + FlightKeys(2500, "wait:9000 shot:fall"));
    lang::SetLanguage(lang::Russian());
    const std::vector<std::string>& fall = r.shot("fall").lab_texts;
    EXPECT_TRUE(has(fall, c.body) && has(fall, c.to_go)) << testing::PrintToString(fall);
    const auto line = std::find_if(fall.begin(), fall.end(),
                                   [](const std::string& t) { return t.rfind("t   = ", 0) == 0; });
    ASSERT_NE(line, fall.end());
    const std::string& time = *line;
    EXPECT_NE(time.find(c.decimal), std::string::npos) << time;
    EXPECT_TRUE(time.ends_with(c.seconds)) << time;
    EXPECT_TRUE(has(r.shot("prompt").lab_texts, c.landing)) << testing::PrintToString(r.shot("prompt").lab_texts);
  }
}

// A low, slow run with a long answer flies through the bottom left, where
// the readout once stood: with the overlay every body's picture shows in
// every shot but where a mark or the arrow crosses it, never under the
// readout; the result card and the closing prompt stay the screen's own.
TEST(FlightLab, OverlayLeavesEveryBodyVisible) {
  std::string shots;
  for (int k = 0; k < 100; ++k) shots += " wait:60 shot:f" + std::to_string(k);
  const LabRun r = RunLab(Problem{1000, 150, 30, 0}, "host:lab " + FlightKeys(6500, shots, 20000));
  const auto rgb_of = [](const pc::Shot& s, size_t p) {
    return pc::EgaRgb(s.palette[s.indices[p]]) & 0xFFFFFFu;
  };
  const pc::Shot& base = r.shot("f0");
  int bodies_seen = 0;
  for (int k = 1; k < 100; ++k) {
    const pc::Shot& s = r.shot("f" + std::to_string(k));
    if (s.mode != pc::VideoMode::Graphics) continue;
    int body = 0, hidden = 0, boxed = 0;
    for (size_t p = 0; p < s.indices.size(); ++p) {
      const uint8_t i = s.indices[p];
      const bool card = p % 640 >= 550 && p / 640 < 44;
      // A body's pixel: not the scene's, the sky, the bomb's trail or the explosion's.
      if (i == base.indices[p] || i == 3 || i == 10 || i == 9 || card) continue;
      ++body;
      const uint32_t shown = s.rgb[p] & 0xFFFFFFu;
      if (shown == rgb_of(s, p)) continue;
      ++hidden;
      if (shown == 0x1C1C30 || shown == 0xFFFF55) ++boxed;  // the readout's fill and rim
    }
    if (body == 0) continue;
    ++bodies_seen;
    EXPECT_EQ(boxed, 0) << s.name;
    EXPECT_LE(hidden * 10, body) << s.name << ": " << hidden << " of " << body;
  }
  EXPECT_GT(bodies_seen, 50);
  const pc::Shot& end = r.shot("prompt");
  ASSERT_EQ(end.mode, pc::VideoMode::Graphics);
  int covered = 0;
  for (size_t p = 0; p < end.indices.size(); ++p) {
    const size_t x = p % 640, y = p / 640;
    const bool card = x >= 550 && y < 44, prompt = x >= 100 && y >= 224 && y < 240;
    if ((card || prompt) && (end.rgb[p] & 0xFFFFFFu) != rgb_of(end, p)) ++covered;
  }
  EXPECT_EQ(covered, 0);
  // The readout tells the time scale at the lesson's own pace.
  const std::vector<std::string>& texts = end.lab_texts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1 с на экране ~ 8,5 с полёта"), texts.end())
      << testing::PrintToString(texts);
}

// The readout's time scale follows the lesson's speed: 0.17 s of flight a
// 20 ms frame is 8.5 s a second at speed 1.
TEST(FlightLab, ReadoutTellsTheTimeScaleAtEachSpeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"host:faster", "1 с на экране ~ 17,0 с полёта"},
      {"", "1 с на экране ~ 8,5 с полёта"},
      {"host:slower", "1 с на экране ~ 4,25 с полёта"},
      {"host:slower host:slower host:slower", "1 с на экране ~ 1,06 с полёта"},
  };
  for (const auto& [tokens, line] : cases) {
    SCOPED_TRACE(tokens);
    const LabRun r = RunLab(kDefaultProblem, std::string(tokens) + " host:lab " + FlightKeys(2500, "", 200000));
    const std::vector<std::string>& texts = r.shot("prompt").lab_texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << testing::PrintToString(texts);
  }
}

TEST(FlightLab, HostTokensAreNamed) {
  std::string error;
  EXPECT_TRUE(pc::ParseKeys("host:lab host:slower host:faster host:pause host:step", &error));
  for (const char* bad : {"host:", "host:Lab", "host:zoom"}) {
    EXPECT_FALSE(pc::ParseKeys(bad, &error)) << bad;
    EXPECT_NE(error.find("host takes lab"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace divebomb
