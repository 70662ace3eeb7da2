// The wait for Space: which of an extended key's codes end it, blocking or
// polling, and each screen's choice.
#include "pc/space_wait.h"

#include <gtest/gtest.h>

#include "pc/console.h"
#include "pc/graph.h"
#include "pictures/explanation.h"
#include "pictures/title.h"
#include "screens/full_statement.h"
#include "screens/help_screen.h"
#include "state/globals.h"
#include "test_support.h"

using testing_support::TestPc;

namespace {

TEST(SpaceWait, AltDEndsOnlyTheWaitThatComparesEachCode) {
  struct Case {
    pc::ExtendedKey extended;
    bool polling;
    int next_key;  // what is left for the next reader
  };
  // Alt+D (character 0, scan code 32) waits in the buffer; the script then
  // gives a letter, Space and 66.
  const Case cases[] = {
      {pc::ExtendedKey::kEachCodeCompared, false, 'a'},
      {pc::ExtendedKey::kEachCodeCompared, true, 'a'},
      {pc::ExtendedKey::kBothDropped, false, 66},
      {pc::ExtendedKey::kBothDropped, true, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dropped " << (c.extended == pc::ExtendedKey::kBothDropped)
                                    << " polling " << c.polling);
    TestPc t("char:97 wait:20 Space char:66");
    pc::PushKey(0, 32);
    int idle = 0;
    if (c.polling)
      pc::WaitForSpace(c.extended, [&idle] { ++idle; });
    else
      pc::WaitForSpace(c.extended);
    EXPECT_EQ(pc::readkey(), c.next_key);
    EXPECT_EQ(idle > 0, c.polling && c.extended == pc::ExtendedKey::kBothDropped)
        << "the idle step runs only while no key waits";
  }
}

// Each screen keeps its own answer to Alt+D, as the key script's alt+d gives
// it: the windows and the title end on its scan code, the explanation does
// not. (The run's closing prompt compares each code as the title does.)
TEST(SpaceWait, EachScreenAnswersAltDAsItAlwaysHas) {
  struct Case {
    const char* screen;
    void (*show)();
    bool ends_on_alt_d;
  };
  const Case cases[] = {
      {"full statement", divebomb::ShowFullStatement, true},
      {"help", divebomb::ShowHelp, true},
      {"title", divebomb::ShowTitle, true},
      {"explanation", [] { divebomb::ShowExplanation(divebomb::Lesson{}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    TestPc t("alt+d Space char:66");
    t.m.data_dir = TestPc::DataDir();
    divebomb::ResetGlobals();
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::restorecrtmode();  // text mode, as the menu calls its entries
    c.show();
    EXPECT_EQ(pc::readkey(), c.ends_on_alt_d ? ' ' : 66);
  }
}

}  // namespace
