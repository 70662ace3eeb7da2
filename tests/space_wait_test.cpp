// The wait for Space: which of an extended key's codes end it, blocking or
// polling, and that it reads nothing past the blank.
#include "pc/space_wait.h"

#include <gtest/gtest.h>

#include "pc/console.h"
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

}  // namespace
