// The README's usage lines and the manual pages' option lists against the
// option table: every option an executable takes is there, and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shell/option_help.h"
#include "shell/option_table.h"

namespace divebomb {
namespace {

std::string Source(const std::string& path) {
  std::ifstream f(std::string(DIVEBOMB_SOURCE_DIR) + "/" + path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The usage lines as the README shows them: without "usage: ", indented by 4.
std::string ReadmeBlock(Tools tools) {
  std::string block;
  bool first = true;
  for (const ToolDef& t : kTools) {
    if (!(t.tool & tools)) continue;
    std::istringstream lines(UsageLine(t.tool, first));
    first = false;
    for (std::string line; std::getline(lines, line);) block += "    " + line.substr(7) + "\n";
  }
  return block;
}

TEST(OptionDocs, TheReadmeShowsTheUsageOfEveryExecutable) {
  const std::string readme = Source("README.md");
  const std::string blocks[] = {
      ReadmeBlock(kWindow), ReadmeBlock(kHeadless), ReadmeBlock(kClass | kClassCommands)};
  for (const std::string& block : blocks)
    EXPECT_NE(readme.find("\n" + block + "\n"), std::string::npos) << "the README wants, as it stands:\n" << block;
}

// The options a part of a manual page names ("\-\-no\-speak" is --no-speak).
std::set<std::string> OptionsIn(const std::string& troff) {
  static const std::regex option(R"(\\-\\-[a-z]+(\\-[a-z]+)*)");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(troff.begin(), troff.end(), option); it != std::sregex_iterator(); ++it)
    out.insert(std::regex_replace(it->str(), std::regex(R"(\\-)"), "-"));
  return out;
}

std::set<std::string> OptionsOf(Tools tools) {
  std::set<std::string> out;
  for (const OptionDef& o : kOptions)
    if (o.tools & tools) out.emplace(o.name);
  return out;
}

// The SYNOPSIS section, and the lines that head a list item (after .TP).
struct ManPage {
  std::string synopsis, items;
};

ManPage Read(const std::string& path) {
  std::istringstream lines(Source(path));
  ManPage page;
  std::string section;
  bool item = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
    if (section == "SYNOPSIS") page.synopsis += line + "\n";
    if (item) page.items += line + "\n";
    item = line == ".TP";
  }
  return page;
}

TEST(OptionDocs, TheManualPagesListEveryOptionOfTheirExecutable) {
  const std::pair<const char*, Tools> pages[] = {
      {"packaging/divebomb.6.in", kWindow},
      {"packaging/divebomb-headless.6.in", kHeadless},
      {"packaging/divebomb-class.1.in", kClass | kClassCommands},
  };
  for (const auto& [path, tools] : pages) {
    SCOPED_TRACE(path);
    const ManPage page = Read(path);
    EXPECT_EQ(OptionsIn(page.synopsis), OptionsOf(tools)) << "SYNOPSIS";
    EXPECT_EQ(OptionsIn(page.items), OptionsOf(tools)) << "the items of OPTIONS";
  }
}

// Each command of divebomb-class has its own synopsis line with its options.
TEST(OptionDocs, TheClassToolsSynopsisHasEachCommandsOptions) {
  const std::string synopsis = Read("packaging/divebomb-class.1.in").synopsis;
  for (const ToolDef& t : kTools) {
    if (!(t.tool & kClassCommands)) continue;
    std::string troff_command(t.command);
    troff_command.replace(troff_command.find('-'), 1, "\\-");
    const size_t from = synopsis.find(".B " + troff_command + "\n");
    ASSERT_NE(from, std::string::npos) << t.command;
    const size_t to = synopsis.find(".br", from);
    EXPECT_EQ(OptionsIn(synopsis.substr(from, to - from)), OptionsOf(t.tool)) << t.command;
  }
}

}  // namespace
}  // namespace divebomb
