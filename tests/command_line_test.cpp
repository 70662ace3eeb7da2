// Command lines read against the option table: what each tool takes and
// refuses, and the exit code and message of the three executables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "classkit/class_args.h"
#include "shell/command_line.h"
#include "shell/lesson_options.h"
#include "shell/option_help.h"
#include "test_support.h"

namespace divebomb {
namespace {

using Args = std::vector<std::string>;

TEST(OptionTable, NamesAreUnambiguousForEveryTool) {
  for (const ToolDef& t : kTools) {
    std::set<std::string_view> names, fields;
    for (const OptionDef& o : kOptions) {
      // o.tools is a set of bits, one or more tools to a row. Two rows may share a name as long as
      // no single tool takes both, which is why the sets are filled anew for each tool.
      if (!(o.tools & t.tool)) continue;
      EXPECT_TRUE(names.insert(o.name).second) << t.command << " takes two rows named " << o.name;
      EXPECT_FALSE(o.help.empty()) << o.name;
      // A flag has no word for a value, and every other kind has one.
      EXPECT_EQ(o.value.empty(), o.kind == ValueKind::kFlag) << o.name;
      if (o.kind == ValueKind::kWhole) {
        EXPECT_LE(o.min, o.max) << o.name;
        EXPECT_FALSE(o.what.empty()) << o.name;
      }
      if (!o.field.empty()) {
        EXPECT_TRUE(fields.insert(o.field).second) << o.field;
      }
    }
  }
  // A row names a field exactly when the page takes the option, so a row given to kPage needs one
  // and a row taken from it must lose its own.
  for (const OptionDef& o : kOptions) EXPECT_EQ(!o.field.empty(), (o.tools & kPage) != 0) << o.name;
}

// One command line and what is expected of it. A line that should be refused is checked by its
// message alone, and its operands are then not compared.
struct ParseCase {
  Tool tool;
  Args args;
  std::string error;  // a part of the message; "" when the line is good
  Args operands = {};
};

TEST(CommandLine, TakesWhatTheToolTakesAndRefusesTheRest) {
  // Some rules are seen only by comparing rows. One dash does not make an option, so "-b" is an
  // operand. The first "--" ends the options and a second one is an operand. An option after "--"
  // is still refused, so that it is not silently passed on. An empty value is good for --data but
  // not for --log. "--scale -1" takes -1 as its value and fails on the range, and 99999999999 is
  // refused in the same way although it does not fit an int.
  const ParseCase cases[] = {
      {kWindow, {}, ""},
      {kWindow, {"b", "--fullscreen", "--scale", "3"}, "", {"b"}},
      {kWindow, {"B", "-b", "bb", "-"}, "", {"B", "-b", "bb", "-"}},
      {kWindow, {"--fullscreen", "--", "b", "--"}, "", {"b", "--"}},
      {kWindow, {"--data", "", "b"}, "", {"b"}},
      {kWindow, {"--height", "1000", "--speed", "300", "--angle", "70", "--lang", "de"}, ""},
      {kWindow, {"--bogus"}, "unknown option '--bogus' (see divebomb --help)"},
      {kWindow, {"b", "--fulscreen"}, "unknown option '--fulscreen'"},
      {kWindow, {"--data", "/a", "--Help"}, "unknown option '--Help'"},
      {kWindow, {"--keys", "Esc"}, "divebomb takes no --keys"},
      {kWindow, {"--answer-key", "0-3"}, "divebomb takes no --answer-key"},
      {kWindow, {"--", "--fullscreen"}, "--fullscreen stands after --"},
      {kWindow, {"--data", "/a", "--data", "/b"}, "--data is given twice"},
      {kWindow, {"--speak", "--speak"}, "--speak is given twice"},
      {kWindow, {"--scale"}, "--scale needs a whole number from 1 to 8"},
      {kWindow, {"--scale", "0"}, "from 1 to 8"},
      {kWindow, {"--scale", "9"}, "from 1 to 8"},
      {kWindow, {"--scale", "-1"}, "from 1 to 8"},
      {kWindow, {"--data"}, "--data needs a folder"},
      {kWindow, {"--log", ""}, "--log needs a file name"},
      {kWindow, {"--height", "999"}, "--height needs a whole number of metres from 1000 to 6000"},
      {kWindow, {"--height", "6001"}, "from 1000 to 6000"},
      {kWindow, {"--height"}, "from 1000 to 6000"},
      {kWindow, {"--speed", "-150"}, "--speed needs a whole number of m/s from 100 to 300"},
      {kWindow, {"--speed", "2e2"}, "from 100 to 300"},
      {kWindow, {"--angle", "45.5"}, "--angle needs a whole number of degrees from 30 to 70"},
      {kWindow, {"--angle", ""}, "from 30 to 70"},
      {kWindow, {"--variant", "1000"}, "--variant needs a whole number from 0 to 999"},
      {kWindow, {"--variant", "99999999999"}, "from 0 to 999"},
      {kWindow, {"--lang", "xx"}, "unknown language 'xx'; the languages are ru (Русский), en (English)"},
      {kWindow, {"--lang"}, "unknown language ''"},
      {kHeadless, {"--out", "D", "--keys", "Esc", "--", "b"}, "", {"b"}},
      {kHeadless, {"--answer-key", "0-3", "--csv", "--data", "d"}, ""},
      {kHeadless, {"--answer-key", "7"}, ""},
      {kHeadless, {"--fail-alloc", "1000000"}, ""},
      {kHeadless, {"--out", "D", "--keys", "Esc", "--", "--variant", "5"}, "--variant stands after --"},
      {kHeadless, {"--", "--log", "x"}, "--log stands after --"},
      {kHeadless, {"--", "--fullscreen"}, "divebomb-headless takes no --fullscreen"},
      {kHeadless, {"b"}, "'b' is no option (program arguments go after --)"},
      {kHeadless, {"--what"}, "unknown option '--what' (see divebomb-headless --help)"},
      {kHeadless, {"--keys"}, "--keys needs a script"},
      {kHeadless, {"--keys", "a", "--keys", "b"}, "--keys is given twice"},
      {kHeadless, {"--fail-alloc", "x"}, "--fail-alloc needs a count from 0 to 1000000"},
      {kHeadless, {"--telemetry", ""}, "--telemetry needs a file"},
      {kHeadless, {"--answer-key", "3-1"}, "--answer-key needs FROM-TO or N"},
      {kHeadless, {"--answer-key", "0-1000"}, "0 (the default problem) to 999"},
      {kClassKey, {"1-3", "--csv", "--lang", "uk"}, "", {"1-3"}},
      {kClassKey, {"--out", "x"}, "divebomb-class key takes no --out"},
      {kClassSummary, {"a.jsonl", "--data", "d"}, "", {"a.jsonl"}},  // its flights need the sprites
      {kClassWorksheet, {"1-3"}, "worksheet needs --out DIR"},
      {kClassWorksheet, {"1-3", "--out", "d", "--per-page", "13"}, "--per-page needs a whole number from 1 to 12"},
      {kClass, {"--version"}, ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string(ToolOf(c.tool).command) + " " + testing::PrintToString(c.args));
    const CommandLine cl = ParseCommandLine(c.tool, c.args);
    // An empty error marks a good line. It cannot go through the search below, since an empty text
    // is found in every message.
    if (c.error.empty()) {
      EXPECT_EQ(cl.error, "");
      EXPECT_EQ(cl.operands, c.operands);
    } else {
      EXPECT_NE(cl.error.find(c.error), std::string::npos) << cl.error;
      // The executables print the message as one line, so it may not hold a break of its own.
      EXPECT_EQ(cl.error.find('\n'), std::string::npos) << "one line";
    }
  }
}

TEST(CommandLine, ValuesAsTheTableTypesThem) {
  const CommandLine cl =
      ParseCommandLine(kHeadless, {"--fail-alloc", "12", "--data", "", "--lang", "fr", "--no-display"});
  ASSERT_EQ(cl.error, "");
  EXPECT_EQ(cl.Number(Opt::kFailAlloc), 12);
  // Maybe tells an option given with an empty value from one not given at all, as --out is here.
  EXPECT_EQ(cl.Maybe(Opt::kData), std::optional<std::string>(""));
  EXPECT_FALSE(cl.Maybe(Opt::kOut));
  EXPECT_EQ(cl.Text(Opt::kLang), "fr");
  EXPECT_TRUE(cl.Has(Opt::kNoDisplay));
  const CommandLine key = ParseCommandLine(kHeadless, {"--answer-key", "4"});
  // A single number is a range of one: "4" gives 4 at both ends, so a caller can loop from Number
  // to To in either case.
  EXPECT_EQ(key.Number(Opt::kAnswerKey), 4);
  EXPECT_EQ(key.To(Opt::kAnswerKey), 4);
  // The key command takes its range as an operand, so "2-999" after a flag must not be read as the
  // flag's value.
  const CommandLine range = ParseCommandLine(kClassKey, {"--csv", "2-999"});
  EXPECT_EQ(range.error, "");
  const CommandLine speak = ParseCommandLine(kWindow, {"--no-speak", "--scale", "2", "--speak"});
  // With both switches given the order decides. Later is true when its first option stands after
  // its second, so --speak wins here, and the swapped question gives false.
  EXPECT_TRUE(speak.Later(Opt::kSpeak, Opt::kNoSpeak));
  EXPECT_FALSE(speak.Later(Opt::kNoSpeak, Opt::kSpeak));
}

// --help lists every option the tool takes, as the table words it.
TEST(OptionHelp, ListsEveryOptionOfTheTool) {
  for (const ToolDef& t : kTools) {
    if (t.tool == kPage) continue;
    const std::string usage = UsageLine(t.tool), lines = OptionLines(t.tool);
    for (const OptionDef& o : kOptions) {
      if (!(o.tools & t.tool)) continue;
      // UsageWord builds the same word that the usage line should hold, so the test follows the
      // table when an option is renamed.
      EXPECT_NE(usage.find(UsageWord(o, t.tool)), std::string::npos) << t.command << " " << o.name;
      EXPECT_NE(lines.find("  " + std::string(o.name)), std::string::npos) << t.command << " " << o.name;
    }
    // Steps through the usage text one line at a time. end - at is the length without the break,
    // and 79 keeps a line inside a terminal 80 wide. The loop relies on the text ending in a line
    // break.
    for (size_t at = 0, end; at < usage.size(); at = end + 1) {
      end = usage.find('\n', at);
      EXPECT_LE(end - at, 79u) << usage;
    }
  }
  EXPECT_NE(OptionLines(kWindow).find("(1000 to 6000; default 5000)"), std::string::npos);
  std::string words;  // the lines as one, their breaks and indents as one blank
  // Folds each run of blanks and breaks into one blank and drops those at the start, so "de\n
  // (Deutsch)" becomes "de (Deutsch)". The help may wrap anywhere in the list of languages, and
  // the search below would miss a name split over two lines.
  for (char c : OptionLines(kWindow))
    if (!(c == ' ' || c == '\n') || (!words.empty() && words.back() != ' ')) words += c == '\n' ? ' ' : c;
  for (const lang::Language& l : lang::Languages())
    EXPECT_NE(words.find(std::string(l.code) + " (" + std::string(l.name) + ")"), std::string::npos) << words;
}

// ---- The executables ----

struct Ran {
  // Stays -1 when the command could not be started or was ended by a signal. No test expects that
  // value, so both cases fail.
  int code = -1;
  std::string out, err;
};

// Runs a command through the shell and waits for its end. popen gives only one stream, so standard
// output comes through the pipe and standard error goes by way of a file.
Ran Execute(const std::string& command) {
  // The process number keeps test programs that run at the same time from writing to one file.
  // Calls within one process share it, and each 2> empties it first.
  const std::string err_file = testing::TempDir() + "/command_line_test." + std::to_string(getpid()) + ".err";
  std::FILE* p = popen((command + " 2>" + err_file).c_str(), "r");
  Ran r;
  if (!p) return r;
  char buf[4096];
  // The pipe is read to its end before pclose waits, or a program with much to say could block on
  // a full pipe.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Opened only after pclose, when the program has ended and its whole message is in the file.
  std::FILE* e = std::fopen(err_file.c_str(), "r");
  if (e) {
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, e)) > 0;) r.err.append(buf, n);
    std::fclose(e);
  }
  return r;
}

// The executables are looked for in the same folder as the game's data.
std::string Exe(const std::string& name) { return testing_support::TestPc::DataDir() + "/" + name; }
// An executable that is not there is skipped by the tests below, so a partial build still passes;
// the shell's test -x ends with 0 only for a file that can be run.
bool Built(const std::string& name) { return std::system(("test -x " + Exe(name)).c_str()) == 0; }

// Each refusal is one line on standard error, naming the option, and exit
// code 2, before any window or file is opened.
TEST(Executables, RefuseWithOneLineAndCode2) {
  // Besides the parser's own refusals these cover rules between options, such as --csv without
  // --answer-key or --variant beside --height.
  const struct {
    const char* exe;
    const char* args;
    const char* message;
  } cases[] = {
      {"divebomb-headless", "--out D --keys Esc -- --variant 5", "--variant stands after --"},
      {"divebomb-headless", "--keys Esc -- --log x", "--log stands after --"},
      {"divebomb-headless", "--keys Esc --keys Esc", "--keys is given twice"},
      {"divebomb-headless", "--height 7000", "--height needs a whole number of metres from 1000 to 6000"},
      {"divebomb-headless", "--variant x", "--variant needs"},
      {"divebomb-headless", "--speed", "--speed needs"},
      {"divebomb-headless", "--height 2000 --variant 3", "--variant cannot be combined with --height"},
      {"divebomb-headless", "--csv", "--csv belongs to --answer-key"},
      {"divebomb-headless", "--answer-key 0-1 --exam", "--answer-key cannot be combined with --exam"},
      {"divebomb-headless", "--answer-key 0-1 -- b", "--answer-key takes no program arguments"},
      {"divebomb-headless", "--fullscreen", "divebomb-headless takes no --fullscreen"},
      {"divebomb-headless", "--lang xx", "unknown language 'xx'"},
      {"divebomb-headless", "--events bogus", "bogus"},
      {"divebomb-headless", "--keys a --keys-file b", "--keys cannot be combined with --keys-file"},
      {"divebomb", "--fulscreen", "unknown option '--fulscreen'"},
      {"divebomb", "--variant 5 --variant 6", "--variant is given twice"},
      {"divebomb", "-- --exam", "--exam stands after --"},
      {"divebomb", "--height 7000", "from 1000 to 6000"},
      {"divebomb", "--variant x", "--variant needs"},
      {"divebomb", "--speed", "--speed needs"},
      {"divebomb", "--lang xx", "unknown language 'xx'"},
      {"divebomb", "--keys Esc", "divebomb takes no --keys"},
      {"divebomb-class", "key 1-3 --lang xx", "unknown language 'xx'"},
      {"divebomb-class", "key 1-3 --csv --csv", "--csv is given twice"},
      {"divebomb-class", "summary x.jsonl --url u", "divebomb-class summary takes no --url"},
      {"divebomb-class", "key 1-3 --bogus", "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    if (!Built(c.exe)) continue;
    SCOPED_TRACE(std::string(c.exe) + " " + c.args);
    // With standard input empty, a program that starts in spite of the bad line cannot wait for
    // the keyboard.
    const Ran r = Execute(Exe(c.exe) + " " + c.args + " </dev/null");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Exactly one line end means one line: no usage text after it, and no second message.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The prefix is the executable's name alone, also when the message speaks of a command such as
    // "divebomb-class summary".
    EXPECT_EQ(r.err.rfind(std::string(c.exe) + ": ", 0), 0u) << r.err;
  }
}

// --version and --help end with 0, and --help lists every option of the tool.
TEST(Executables, VersionAndHelp) {
  // divebomb-class answers for itself and its commands in one help text, so its set of tools joins
  // both.
  const std::pair<const char*, Tools> exes[] = {
      {"divebomb", kWindow}, {"divebomb-headless", kHeadless}, {"divebomb-class", kClass | kClassCommands}};
  for (const auto& [exe, tools] : exes) {
    if (!Built(exe)) continue;
    SCOPED_TRACE(exe);
    const Ran version = Execute(Exe(exe) + " --version");
    EXPECT_EQ(version.code, 0);
    // The blank after the name matters: "divebomb-headless" also starts with "divebomb".
    EXPECT_EQ(version.out.rfind(std::string(exe) + " ", 0), 0u) << version.out;
    const Ran help = Execute(Exe(exe) + " --help");
    EXPECT_EQ(help.code, 0);
    for (const OptionDef& o : kOptions)
      if (o.tools & tools) {
        // The blank after the name keeps --keys from being found in the line of --keys-file.
        EXPECT_NE(help.out.find("  " + std::string(o.name) + " "), std::string::npos) << o.name;
      }
  }
  // A command's --help answers without the options a run needs.
  if (!Built("divebomb-class")) return;
  // A worksheet without --out is refused when run, yet its --help must still end with 0, so the
  // help has to be answered before such checks.
  for (const char* command : {"key", "worksheet", "summary", "serve", "scorm"})
    EXPECT_EQ(Execute(Exe("divebomb-class") + " " + command + " --help").code, 0) << command;
}

}  // namespace
}  // namespace divebomb
