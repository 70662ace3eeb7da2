// The page's address as the program's parameters: the query's fields, and the
// field an option's message refuses, which the page names in its own words.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/web/page_args.h"

namespace {

TEST(PageArgs, TheQueryGivesTheProgramsParameter) {
  using Args = std::vector<std::string>;
  const std::pair<const char*, Args> cases[] = {
      {"", {}},           {"?", {}},         {"?b", {"b"}},       {"b", {"b"}},
      {"?b=", {"b"}},     {"?%62", {"b"}},   {"?lang=ru&b", {"b"}}, {"?b&b", {"b"}},
      {"?b=1", {}},       {"?B", {}},        {"?bb", {}},         {"?x=%zz&y=%4", {}},
      {"?&&b&", {"b"}},
      // The problem's fields, values as they stand (checked where options are).
      {"?variant=17", {"--variant", "17"}},
      {"?b&h=4000&v=200&a=50", {"--height", "4000", "--speed", "200", "--angle", "50", "b"}},
      {"?a=x&h", {"--angle", "x", "--height", ""}},
      {"?exam&variant=0", {"--exam", "--variant", "0"}},
      {"?exam=1", {}},
  };
  for (const auto& [query, want] : cases) {
    SCOPED_TRACE(query);
    EXPECT_EQ(pc::ProgramArgsOfQuery(query), want);
  }
}

// The page shows the refused field of its address, not the option's English
// message: the field that the message's option stands for, as it stands.
TEST(PageArgs, AnOptionsMessageNamesTheAddressFieldItRefuses) {
  const struct {
    const char *query, *error, *want;
  } cases[] = {
      {"?h=99", "--height needs a whole number of metres from 1000 to 6000", "h=99"},
      {"?variant=17&h=4000", "--variant cannot be combined with --height, --speed or --angle",
       "variant=17"},
      {"?a=x&a=90&b", "--angle needs a whole number of degrees from 30 to 70", "a=90"},
      {"?v", "--speed needs a whole number", "v="},
      {"?h=%34", "--height needs a whole number", "h=4"},
      // Only a message that opens with the option's own name: not --heights, not a mention.
      {"?h=99", "--heights", ""},
      {"?h=99", "a height: --height", ""},
      {"?h=99", "--ask-variant asks for the variant", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.query) + " / " + c.error);
    EXPECT_EQ(pc::QueryFieldOfError(c.query, c.error), c.want);
  }
}

}  // namespace
