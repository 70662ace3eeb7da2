// The teacher's tool's command line: a command, its variants FROM-TO and the
// options each command takes, checked before any work starts.
#include "classkit/class_args.h"

#include "classkit/worksheet.h"

#include <string_view>

#include "lang/language.h"
#include "shell/option_help.h"
#include "state/problem.h"

namespace divebomb {

namespace {

// Turns the argument words into a ClassArgs. The first word picks a row of kTools,
// ParseCommandLine checks the remaining words for that tool, and the parsed options are copied
// over before TakeOperands judges the leftover words. A malformed line is reported through error,
// with usage telling the caller whether the usage text should follow. Command names and usage
// lines are built from kTools, so the messages follow that table.
constexpr std::string_view kProgram = "divebomb-class";

// The tool of a command ("key"), or null.
const ToolDef* CommandTool(std::string_view command) {
  // The length is compared first, so substr cannot start past the end: for "key" only a row of 14
  // + 1 + 3 = 18 characters gets as far as the text comparison.
  for (const ToolDef& t : kTools)
    if (t.command.size() == kProgram.size() + 1 + command.size() && t.command.starts_with(kProgram) &&
        t.command.substr(kProgram.size() + 1) == command)
      return &t;
  return nullptr;
}

// "key, worksheet or summary"
std::string CommandNames() {
  std::vector<std::string_view> names;
  // A row holding just the program's name is no command; the length test drops it and keeps the
  // start of substr within the string.
  for (const ToolDef& t : kTools)
    if (t.command.starts_with(kProgram) && t.command.size() > kProgram.size())
      names.push_back(t.command.substr(kProgram.size() + 1));
  std::string out;
  // The last name is joined by " or " and the earlier ones by commas; with two names the second is
  // also the last, giving "key or worksheet".
  for (size_t i = 0; i < names.size(); ++i)
    out += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return out;
}

// The command's own words: one FROM-TO, the logs of summary, none for serve.
void TakeOperands(const CommandLine& cl, ClassArgs& a) {
  // serve and scorm get their range from an option, so a stray word is refused and the first one
  // is quoted.
  if (cl.tool == kClassServe) {
    if (!cl.operands.empty()) a.error = "serve takes no variants but --variants FROM-TO: " + cl.operands[0];
    return;
  }
  if (cl.tool == kClassScorm) {
    if (!cl.operands.empty()) a.error = "scorm takes no arguments but its options: " + cl.operands[0];
    return;
  }
  if (cl.tool == kClassSummary) {
    a.logs = cl.operands;
    if (a.logs.empty()) a.error = "summary needs at least one log file";
    return;
  }
  if (cl.operands.empty()) {
    a.error = a.command + " needs its variants FROM-TO";
  } else if (cl.operands.size() > 1 || !ParseVariantRange(cl.operands[0], a.from, a.to)) {
    a.error = "variants are FROM-TO or N, from 0 (the default problem) to " + std::to_string(kVariantMax) +
              ", FROM not above TO";
  }
}

// The usage lines of the tool and each of its commands.
std::string UsageLines() {
  std::string usage;
  bool first = true;
  for (const ToolDef& t : kTools)
    if (t.tool & (kClass | kClassCommands)) {
      usage += UsageLine(t.tool, first);
      first = false;
    }
  return usage;
}

}  // namespace

std::string ClassUsage() { return UsageLines() + OptionLine(Row(Opt::kLang)); }

std::string ClassHelp() {
  return "divebomb-class: the teacher's answer key, worksheet, log summary, class server and SCORM "
         "package\n" + UsageLines() +
         OptionLines(Tool(kClass | kClassCommands));
}

ClassArgs ParseClassArgs(const std::vector<std::string>& args) {
  ClassArgs a;
  if (args.empty()) {
    a.error = "a command is needed: " + CommandNames();
    return a;
  }
  const bool own = args[0].starts_with("--");  // the tool's own --help or --version
  const ToolDef* tool = own ? &ToolOf(kClass) : CommandTool(args[0]);
  if (!tool) {
    a.error = "unknown command " + args[0] + " (the commands are " + CommandNames() + ")";
    return a;
  }
  // A command's name is dropped, but a leading --help or --version is itself an option and must
  // stay: "key 1-5" passes on "1-5", while "--help" is passed whole.
  const CommandLine cl =
      ParseCommandLine(tool->tool, std::vector<std::string>(args.begin() + (own ? 0 : 1), args.end()));
  if (!cl.error.empty()) {
    a.error = cl.error;
    a.usage = false;  // one line, naming the option
    return a;
  }
  a.help = cl.Has(Opt::kHelp);
  a.version = cl.Has(Opt::kVersion);
  if (own) {
    if (!a.help && !a.version) a.error = "a command is needed: " + CommandNames();
    return a;
  }
  a.command = args[0];
  // Returning before the operands are judged lets "key --help" work without variants.
  if (a.help) return a;
  a.csv = cl.Has(Opt::kCsv);
  if (cl.Language()) a.lang = Lang{cl.Language()->code};
  a.lang_given = cl.Has(Opt::kLang);
  a.data = cl.Maybe(Opt::kData);
  a.out = cl.tool == kClassScorm ? cl.Text(Opt::kPackageOut) : cl.Text(Opt::kSheetOut);
  if (cl.Has(Opt::kStandard)) {
    const std::string standard = cl.Text(Opt::kStandard);
    if (standard != "1.2" && standard != "2004") {
      a.error = "--standard needs 1.2 or 2004, not " + standard;
      a.usage = false;
    }
    a.standard_2004 = standard == "2004";
  }
  // Numbers are copied only when given, so the defaults in ClassArgs (60, 6 and 8080) survive
  // otherwise.
  if (cl.Has(Opt::kMastery)) a.mastery = cl.Number(Opt::kMastery);
  a.url = cl.Text(Opt::kUrl);
  if (cl.Has(Opt::kPerPage)) a.per_page = cl.Number(Opt::kPerPage);
  if (cl.Has(Opt::kPort)) a.port = cl.Number(Opt::kPort);
  a.host = cl.Text(Opt::kHost);
  a.db = cl.Text(Opt::kDb);
  a.web = cl.Text(Opt::kWeb);
  a.exam = a.exam_given = cl.Has(Opt::kExam);
  const Opt variants = cl.tool == kClassScorm ? Opt::kPackageVariants : Opt::kVariants;
  a.variants_given = cl.Has(variants);
  if (a.variants_given) {
    a.from = cl.Number(variants);
    a.to = cl.To(variants);
  }
  // Needs a.command for its message, and writes from and to only for commands that take the range
  // as a word, leaving the option's range alone for the others.
  TakeOperands(cl, a);
  if (a.error.empty() && a.command == "worksheet" && a.exam && a.url.empty())
    a.error = "--exam puts the test into the cards' addresses: it needs --url BASE";
  if (a.error.empty() && a.command == "worksheet" && !a.url.empty()) {
    // An empty result means the address is accepted, so the prefix is added only to a real error.
    a.error = CardAddressError(a.url, a.exam);
    if (!a.error.empty()) {
      a.error = "--url: " + a.error;
      a.usage = false;  // the line names what is taken
    }
  }
  return a;
}

}  // namespace divebomb
