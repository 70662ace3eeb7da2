// The flight as the page hears it: the lesson flown on the headless host with
// the page's listener in front of the lab, its events and bomb heights in order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "hosts/web/heard_flight.h"
#include "shell/lab_forwarder.h"
#include "shell/program.h"
#include "sim/variant.h"
#include "test_support.h"

namespace {

using pc::HeardEvent;

// A page that only keeps what it hears; the host here is the headless one.
struct HearingPage : pc::BrowserPage {
  struct Heard {
    HeardEvent event;
    double value;
  };
  std::vector<Heard> heard;
  double NowMs() override { return 0; }
  void Sleep(int) override {}
  void WaitForKey(int) override {}
  void Present(const uint8_t*, int, int, int, int) override {}
  void Speaker(double) override {}
  uint32_t TimeOfDayMs() override { return 0; }
  void Ended(int) override {}
  void Halt() override {}
  void FlightHeard(int event, double value) override { heard.push_back({HeardEvent(event), value}); }
};

struct HeardRun {
  HearingPage page;
  std::vector<pc::LabFlight> flights;  // the lab's, each as it ended
};

// The default problem, menu entry 3 answered with s and flown to its prompt.
std::unique_ptr<HeardRun> Fly(int s) {
  std::string error;
  auto keys = pc::ParseKeys("Space Down Down Enter type:" + std::to_string(s) +
                                " Enter wait:30000 shot:prompt Space Esc", &error);
  if (!keys) throw std::runtime_error(error);
  auto run = std::make_unique<HeardRun>();
  pc::HeadlessHost host(std::move(*keys));
  pc::Machine m(host);
  m.data_dir = testing_support::TestPc::DataDir();
  host.lab().set_on_ended([&](const pc::LabFlight& f) { run->flights.push_back(f); });
  pc::HeardFlight heard(host.lab(), run->page);
  divebomb::LabForwarder forwarder(heard);
  pc::RunProgram(m, [&] {
    return divebomb::ProgramMainFor(divebomb::Lesson{.problem = divebomb::kDefaultProblem, .observer = &forwarder}, {});
  });
  return run;
}

struct FlightCase {
  int s;
  HeardEvent landing;
};

TEST(HeardFlight, ThePageHearsReleasePullOutFallingHeightsAndTheLabsLanding) {
  const int exact = int(std::lround(divebomb::ExactAnswer(divebomb::kDefaultProblem)));
  const FlightCase cases[] = {{exact, HeardEvent::kLandedOnTarget},
                              {exact - 300, HeardEvent::kLanded},
                              {exact + 900, HeardEvent::kLanded}};
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(c.s);
    const auto run = Fly(c.s);
    ASSERT_EQ(run->flights.size(), 1u);
    const pc::LabFlight& lab = run->flights[0];
    ASSERT_TRUE(lab.Landing());
    std::vector<HeardEvent> events;
    std::vector<double> heights;
    double release = -1;
    for (const auto& h : run->page.heard) {
      if (h.event != HeardEvent::kBombHeight) {
        events.push_back(h.event);
        if (h.event == HeardEvent::kRelease) release = h.value;
        if (h.event == c.landing) {
          EXPECT_DOUBLE_EQ(h.value, lab.Landing()->miss);
        }
      } else {
        EXPECT_FALSE(events.empty()) << "a bomb height before the release";
        heights.push_back(h.value);
      }
    }
    // The lab's own record is whole: the listener in front of it passes all on.
    EXPECT_TRUE(lab.release && lab.pull_out && lab.ended);
    EXPECT_GT(lab.rows.size(), heights.size());
    EXPECT_EQ(events, (std::vector<HeardEvent>{HeardEvent::kRelease, HeardEvent::kPullOut, c.landing}));
    EXPECT_DOUBLE_EQ(release, divebomb::kDefaultProblem.height);
    ASSERT_GT(heights.size(), 10u);
    EXPECT_LT(heights.front(), release);
    EXPECT_GT(heights.front(), release * 0.9);
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_LT(heights[i], heights[i - 1]) << i;
    EXPECT_GE(heights.back(), 0);
    EXPECT_LT(heights.back(), release * 0.1);
    // The landing's miss is what the lesson said: its sign says long or short.
    EXPECT_NEAR(lab.Landing()->miss, divebomb::ExactAnswer(divebomb::kDefaultProblem) - c.s, 1e-6);
  }
}

}  // namespace
