// The page's address as the program's command line: the query's fields, and
// the field an option's message refuses, which the page names in its own words.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/web/page_args.h"

namespace {

// The options a command line gives, as "--name=value" in the table's order.
std::vector<std::string> Given(const divebomb::CommandLine& cl) {
  std::vector<std::string> out;
  for (const divebomb::OptionDef& o : divebomb::kOptions)
    if (cl.Has(o.id)) out.push_back(std::string(o.name) + "=" + cl.Text(o.id));
  return out;
}

TEST(PageArgs, TheQueryGivesTheProgramsParameterAndOptions) {
  using Args = std::vector<std::string>;
  using divebomb::Opt;
  constexpr divebomb::Refusal kValue = divebomb::Refusal::kValue, kTwice = divebomb::Refusal::kTwice;
  const struct {
    const char* query;
    Args operands;
    Args options = {};
    divebomb::Refusal refusal = divebomb::Refusal::kNone;
    divebomb::Opt refused = divebomb::Opt::kCount;
  } cases[] = {
      {"", {}},           {"?", {}},         {"?b", {"b"}},       {"b", {"b"}},
      {"?b=", {"b"}},     {"?%62", {"b"}},   {"?b&b", {"b"}},
      {"?b=1", {}},       {"?B", {}},        {"?bb", {}},         {"?x=%zz&y=%4", {}},
      {"?&&b&", {"b"}},
      // The options of the page's fields, checked as on the command line.
      {"?lang=ru&b", {"b"}, {"--lang=ru"}},
      {"?variant=17", {}, {"--variant=17"}},
      {"?b&h=4000&v=200&a=50", {"b"}, {"--height=4000", "--speed=200", "--angle=50"}},
      {"?exam&variant=0", {}, {"--variant=0", "--exam="}},
      {"?exam=", {}, {"--exam="}},
      // A switch's value: on, off, or refused (a test must not silently be none).
      {"?exam=1", {}, {"--exam="}},
      {"?exam=yes&variant=3", {}, {"--variant=3", "--exam="}},
      {"?exam=0", {}},
      {"?exam=off", {}},
      {"?exam=maybe", {}, {}, kValue, Opt::kExam},
      {"?exam=2", {}, {}, kValue, Opt::kExam},
      {"?log=x&fullscreen&scale=2", {}},  // the command line's, not the page's
      {"?a=x&h", {}, {}, kValue, Opt::kAngle},
      {"?a=29", {}, {}, kValue, Opt::kAngle},
      {"?h", {}, {}, kValue, Opt::kHeight},
      {"?variant=1000", {}, {}, kValue, Opt::kVariant},
      {"?h=4000&h=4000", {}, {}, kTwice, Opt::kHeight},
      {"?lang=xx", {}, {}, kValue, Opt::kLang},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const divebomb::CommandLine cl = pc::CommandLineOfQuery(c.query);
    EXPECT_EQ(cl.refusal, c.refusal);
    if (c.refusal != divebomb::Refusal::kNone) {
      ASSERT_TRUE(cl.error_option);
      EXPECT_EQ(cl.error_option->id, c.refused);
      continue;
    }
    EXPECT_EQ(cl.operands, c.operands);
    EXPECT_EQ(Given(cl), c.options);
  }
}

// The page shows the refused field of its address, not the option's English
// message: the option's field, as it stands, the last one of its name.
TEST(PageArgs, TheFieldOfAnOptionAsItStands) {
  using divebomb::Opt;
  const struct {
    const char* query;
    Opt option;
    const char* want;
  } cases[] = {
      {"?h=99", Opt::kHeight, "h=99"},
      {"?variant=17&h=4000", Opt::kVariant, "variant=17"},
      {"?a=x&a=90&b", Opt::kAngle, "a=90"},
      {"?v", Opt::kSpeed, "v="},
      {"?h=%34", Opt::kHeight, "h=4"},
      {"?lang=xx", Opt::kLang, "lang=xx"},
      {"?exam=maybe", Opt::kExam, "exam=maybe"},
      {"?h=99", Opt::kSpeed, ""},
      {"?h=99", Opt::kAskVariant, ""},  // not the page's
      {"?h=99", Opt::kCount, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(pc::QueryField(c.query, c.option), c.want);
  }
}

// A message shows a long field's start, cut on a character's boundary.
TEST(PageArgs, ALongFieldIsShownCut) {
  EXPECT_EQ(pc::ShownField("h=99"), "h=99");
  const std::string forty(pc::kShownFieldChars, '9');
  EXPECT_EQ(pc::ShownField(forty), forty);
  EXPECT_EQ(pc::ShownField("h=" + std::string(5000, '9')), "h=" + std::string(pc::kShownFieldChars - 2, '9') + "…");
  std::string cyrillic;
  for (size_t i = 0; i < pc::kShownFieldChars + 1; ++i) cyrillic += "я";
  EXPECT_EQ(pc::ShownField(cyrillic), cyrillic.substr(0, 2 * pc::kShownFieldChars) + "…");
}

}  // namespace
