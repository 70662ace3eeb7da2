// Every command-line option of every executable, and the web page's address
// fields, as one table: name, value, range, help line and who takes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/problem.h"

namespace divebomb {

// The executables (and the class tool's commands, and the web page) that read
// a command line. A bit each, so that a row names all who take it.
enum Tool : uint16_t {
  kWindow = 1 << 0,          // divebomb
  kHeadless = 1 << 1,        // divebomb-headless
  kClass = 1 << 2,           // divebomb-class without a command (--help, --version)
  kClassKey = 1 << 3,        // divebomb-class key
  kClassWorksheet = 1 << 4,  // divebomb-class worksheet
  kClassSummary = 1 << 5,    // divebomb-class summary
  kPage = 1 << 6,            // the web page's address (its query)
  kClassServe = 1 << 7,      // divebomb-class serve
  kClassScorm = 1 << 8,      // divebomb-class scorm
};
using Tools = uint16_t;
constexpr Tools kLessonTools = kWindow | kHeadless | kPage;
constexpr Tools kClassCommands = kClassKey | kClassWorksheet | kClassSummary | kClassServe | kClassScorm;

// How an executable takes the words that are not options.
struct ToolDef {
  Tool tool;
  std::string_view command;   // "divebomb-class key"; the program's name is its first word
  std::string_view operands;  // their place in the usage line: "[b]", "FROM-TO"
  // Their line in --help: the name, then the text ("{variant_max}" stands for
  // the last variant's number).
  std::string_view operands_name, operands_help;
  bool operands_before_dashes = true;  // false: only after "--" (the runner's program arguments)
};

inline constexpr ToolDef kTools[] = {
    {kWindow, "divebomb", "[b]", "b", "prompts blink and flicker"},
    {kHeadless, "divebomb-headless", "[-- PROGRAM-ARGS...]", "PROGRAM-ARGS",
     "the program's parameters: b, prompts blink and flicker", false},
    {kClass, "divebomb-class", "", "", ""},
    {kClassKey, "divebomb-class key", "FROM-TO", "FROM-TO",
     "variants from 0 (the default problem) to {variant_max}; N alone is N-N"},
    {kClassWorksheet, "divebomb-class worksheet", "FROM-TO", "FROM-TO",
     "variants from 0 (the default problem) to {variant_max}; N alone is N-N"},
    {kClassSummary, "divebomb-class summary", "LOG...", "LOG", "a lesson's attempt log (--log FILE); all are summed up"},
    {kClassServe, "divebomb-class serve", "", "", ""},
    {kClassScorm, "divebomb-class scorm", "", "", ""},
    {kPage, "index.html", "?b", "b", "prompts blink and flicker"},
};
const ToolDef& ToolOf(Tool tool);

// The options, in the order of the table below (and of every usage line).
enum class Opt : uint8_t {
  kLang, kHeight, kSpeed, kAngle, kVariant, kAskVariant, kExam, kLog, kPupil,
  kAnswerKey, kCsv, kData,
  kFullscreen, kScale, kSpeak, kNoSpeak,
  kOut, kKeys, kKeysFile, kEvents, kDescribe, kTelemetry, kNoDisplay, kFailAlloc,
  kSheetOut, kUrl, kPerPage,
  kPort, kDb, kVariants, kWeb, kHost,
  kPackageOut, kStandard, kMastery, kPackageVariants,
  kHelp, kVersion,
  kCount
};
constexpr size_t kOptionCount = size_t(Opt::kCount);

// A set of options, a bit each.
using Opts = uint64_t;
static_assert(kOptionCount <= 64);
constexpr Opts Bit(Opt o) { return Opts(1) << unsigned(o); }
template <class... O>
constexpr Opts Set(O... o) {
  return (Bit(o) | ...);
}
constexpr Opts kEveryOption = kOptionCount == 64 ? ~Opts(0) : (Opts(1) << kOptionCount) - 1;

enum class ValueKind : uint8_t {
  kFlag,      // no value
  kWhole,     // a whole number from min to max
  kText,      // any text, "" included
  kFilled,    // any text but ""
  kVariants,  // FROM-TO or N, variants from 0 (the default problem) to kVariantMax
  kLanguage,  // a language code of the lesson
};

struct OptionDef {
  Opt id = Opt::kCount;
  std::string_view name = {};   // "--height"
  std::string_view value = {};  // the value's name in the usage: "H"; empty for a flag
  ValueKind kind = ValueKind::kFlag;
  int min = 0, max = 0;    // kWhole: the range
  std::string_view what = {};  // the value in a message: "--height needs <what> from 1000 to 6000"
  // The line of --help; "{range}" stands for "MIN to MAX", "{languages}" for
  // the lesson's language codes.
  std::string_view help = {};
  Tools tools = 0;              // who takes it
  std::string_view field = {};  // its name in the web page's address, when kPage takes it
  Tools required = 0;           // who cannot do without it
  Opts excludes = 0;            // the options it cannot be given with
  Opt needs = Opt::kCount;      // the option it belongs to, where the tool takes that
};

// One row an option; two rows may share a name when no tool takes both.
inline constexpr OptionDef kOptions[] = {
    {.id = Opt::kLang, .name = "--lang", .value = "CODE", .kind = ValueKind::kLanguage,
     .what = "a language",
     .help = "the language: {languages}; the window follows the desktop's, the others take ru",
     .tools = kLessonTools | kClassCommands, .field = "lang"},
    {.id = Opt::kHeight, .name = "--height", .value = "H", .kind = ValueKind::kWhole,
     .min = kHeightMin, .max = kHeightMax, .what = "a whole number of metres",
     .help = "release height h in metres ({range}; default 5000)", .tools = kLessonTools, .field = "h"},
    {.id = Opt::kSpeed, .name = "--speed", .value = "V", .kind = ValueKind::kWhole,
     .min = kSpeedMin, .max = kSpeedMax, .what = "a whole number of m/s",
     .help = "speed v in m/s ({range}; default 250)", .tools = kLessonTools, .field = "v"},
    {.id = Opt::kAngle, .name = "--angle", .value = "A", .kind = ValueKind::kWhole,
     .min = kAngleMin, .max = kAngleMax, .what = "a whole number of degrees",
     .help = "dive angle in degrees ({range}; default 45)", .tools = kLessonTools, .field = "a"},
    {.id = Opt::kVariant, .name = "--variant", .value = "N", .kind = ValueKind::kWhole,
     .min = 0, .max = kVariantMax, .what = "a whole number",
     .help = "numbered variant N ({range}; 0: the default problem) instead of the three above",
     .tools = kLessonTools, .field = "variant",
     .excludes = Set(Opt::kHeight, Opt::kSpeed, Opt::kAngle, Opt::kAskVariant)},
    {.id = Opt::kAskVariant, .name = "--ask-variant",
     .help = "ask for the number on the pupil's card before the title", .tools = kWindow | kHeadless},
    {.id = Opt::kExam, .name = "--exam", .help = "a test: the exact answer shows only after the first hit",
     .tools = kLessonTools | kClassServe | kClassWorksheet | kClassScorm, .field = "exam"},
    {.id = Opt::kLog, .name = "--log", .value = "FILE", .kind = ValueKind::kFilled, .what = "a file name",
     .help = "append one JSON line per flown answer to FILE", .tools = kWindow | kHeadless},
    {.id = Opt::kPupil, .name = "--pupil", .value = "NAME", .kind = ValueKind::kFilled, .what = "a name",
     .help = "the pupil's name in the log's lines (else --ask-variant asks for it)",
     .tools = kWindow | kHeadless},
    {.id = Opt::kAnswerKey, .name = "--answer-key", .value = "FROM-TO", .kind = ValueKind::kVariants,
     .help = "print the answer key of variants FROM to TO (0: the default problem) as a Markdown "
             "table and exit",
     .tools = kHeadless,
     .excludes = kEveryOption & ~Set(Opt::kAnswerKey, Opt::kCsv, Opt::kData, Opt::kLang, Opt::kHelp,
                                     Opt::kVersion)},
    {.id = Opt::kCsv, .name = "--csv", .help = "CSV instead of a Markdown table",
     .tools = kHeadless | kClassKey | kClassSummary, .needs = Opt::kAnswerKey},
    {.id = Opt::kData, .name = "--data", .value = "DIR", .kind = ValueKind::kText, .what = "a folder",
     .help = "the folder with the data files (\"\" is the current folder)",
     .tools = kWindow | kHeadless | kClassKey | kClassWorksheet | kClassSummary | kClassServe | kClassScorm},
    {.id = Opt::kFullscreen, .name = "--fullscreen", .help = "start in full screen (Alt+Enter toggles it)",
     .tools = kWindow},
    {.id = Opt::kScale, .name = "--scale", .value = "N", .kind = ValueKind::kWhole, .min = 1, .max = 8,
     .what = "a whole number", .help = "open the window at N times 640x480 ({range})", .tools = kWindow},
    {.id = Opt::kSpeak, .name = "--speak", .help = "speak the screen's words through speech-dispatcher",
     .tools = kWindow},
    {.id = Opt::kNoSpeak, .name = "--no-speak",
     .help = "never speak them (by default they are spoken when the desktop's screen reader is on)",
     .tools = kWindow},
    {.id = Opt::kOut, .name = "--out", .value = "DIR", .kind = ValueKind::kText, .what = "a folder",
     .help = "write the shots and the event log (events.jsonl) into DIR", .tools = kHeadless},
    {.id = Opt::kKeys, .name = "--keys", .value = "TOKENS", .kind = ValueKind::kText, .what = "a script",
     .help = "the key script (the tokens below)", .tools = kHeadless, .excludes = Set(Opt::kKeysFile)},
    {.id = Opt::kKeysFile, .name = "--keys-file", .value = "FILE", .kind = ValueKind::kText,
     .what = "a file (or - for standard input)",
     .help = "the key script from FILE (-: standard input), instead of --keys", .tools = kHeadless},
    {.id = Opt::kEvents, .name = "--events", .value = "KINDS", .kind = ValueKind::kText,
     .what = "a comma list of kinds", .help = "log only these kinds of events (a comma list)",
     .tools = kHeadless},
    {.id = Opt::kDescribe, .name = "--describe", .value = "FILE", .kind = ValueKind::kText,
     .what = "a file", .help = "write the screen in words to FILE, one JSON line a change",
     .tools = kHeadless},
    {.id = Opt::kTelemetry, .name = "--telemetry", .value = "FILE", .kind = ValueKind::kFilled,
     .what = "a file", .help = "the last flight's data as CSV (t_s,body,x_m,y_m,vx_ms,vy_ms)",
     .tools = kHeadless},
    {.id = Opt::kNoDisplay, .name = "--no-display", .help = "the graphics initialisation fails",
     .tools = kHeadless},
    {.id = Opt::kFailAlloc, .name = "--fail-alloc", .value = "N", .kind = ValueKind::kWhole, .min = 0,
     .max = 1000000, .what = "a count", .help = "the Nth block of memory asked for fails (0: none)",
     .tools = kHeadless},
    {.id = Opt::kSheetOut, .name = "--out", .value = "DIR", .kind = ValueKind::kText, .what = "a folder",
     .help = "write worksheet.html into DIR", .tools = kClassWorksheet, .required = kClassWorksheet},
    {.id = Opt::kUrl, .name = "--url", .value = "BASE", .kind = ValueKind::kText, .what = "an address",
     .help = "a QR code on each card: the lesson at BASE?variant=N", .tools = kClassWorksheet},
    {.id = Opt::kPerPage, .name = "--per-page", .value = "N", .kind = ValueKind::kWhole, .min = 1,
     .max = 12, .what = "a whole number", .help = "cards a page ({range}; default 6)",
     .tools = kClassWorksheet},
    {.id = Opt::kPort, .name = "--port", .value = "N", .kind = ValueKind::kWhole, .min = 0, .max = 65535,
     .what = "a port number", .help = "the port to listen on ({range}; 0: any free one; default 8080)",
     .tools = kClassServe},
    {.id = Opt::kDb, .name = "--db", .value = "FILE", .kind = ValueKind::kFilled, .what = "a file",
     .help = "the lesson's SQLite file (default: today's in the data folder)", .tools = kClassServe},
    {.id = Opt::kVariants, .name = "--variants", .value = "FROM-TO", .kind = ValueKind::kVariants,
     .help = "the variants handed to the pupils (default: the stored ones, or 1-30)", .tools = kClassServe},
    {.id = Opt::kWeb, .name = "--web", .value = "DIR", .kind = ValueKind::kFilled, .what = "a folder",
     .help = "the lesson's web build to serve or pack (default: the installed one)",
     .tools = kClassServe | kClassScorm},
    {.id = Opt::kHost, .name = "--host", .value = "ADDR", .kind = ValueKind::kFilled, .what = "an address",
     .help = "the address to listen on (default: every address)", .tools = kClassServe},
    {.id = Opt::kPackageOut, .name = "--out", .value = "FILE.zip", .kind = ValueKind::kFilled,
     .what = "a file name", .help = "write the SCORM package to FILE.zip", .tools = kClassScorm,
     .required = kClassScorm},
    {.id = Opt::kStandard, .name = "--standard", .value = "1.2|2004", .kind = ValueKind::kFilled,
     .what = "1.2 or 2004", .help = "SCORM 1.2 (default) or SCORM 2004 4th Edition", .tools = kClassScorm},
    {.id = Opt::kMastery, .name = "--mastery", .value = "N", .kind = ValueKind::kWhole, .min = 0, .max = 100,
     .what = "a whole number", .help = "the passing score ({range}; default 60)", .tools = kClassScorm},
    {.id = Opt::kPackageVariants, .name = "--variants", .value = "FROM-TO", .kind = ValueKind::kVariants,
     .help = "each learner gets one of these variants, chosen by the platform's learner id "
             "(default: the default problem)",
     .tools = kClassScorm},
    {.id = Opt::kHelp, .name = "--help", .help = "print this help and exit",
     .tools = kWindow | kHeadless | kClass | kClassCommands},
    {.id = Opt::kVersion, .name = "--version", .help = "print the version and exit",
     .tools = kWindow | kHeadless | kClass},
};
static_assert(std::size(kOptions) == kOptionCount);

inline constexpr const OptionDef& Row(Opt id) { return kOptions[size_t(id)]; }

constexpr Tools kEveryTool = Tools(~0u);
// Whether any row of the tools has values of the kind.
constexpr bool HasKind(Tools tools, ValueKind kind) {
  for (const OptionDef& o : kOptions)
    if ((o.tools & tools) && o.kind == kind) return true;
  return false;
}

// The rows that a tool takes, copied at compile time without their texts
// (name, value, what, help): for the web page, where every byte counts and
// which words its refusals itself.
template <Tool T>
constexpr auto RowsWithoutTexts() {
  constexpr size_t n = [] {
    size_t count = 0;
    for (const OptionDef& o : kOptions) count += (o.tools & T) ? 1 : 0;
    return count;
  }();
  std::array<OptionDef, n> rows{};
  size_t i = 0;
  for (const OptionDef& o : kOptions)
    if (o.tools & T) {
      rows[i] = o;
      rows[i].name = rows[i].value = rows[i].what = rows[i].help = {};
      ++i;
    }
  return rows;
}

// The row of an option name that the tool takes, or null.
const OptionDef* FindOption(Tool tool, std::string_view name);
// The row of an option name that any tool takes, or null.
const OptionDef* AnyOption(std::string_view name);

}  // namespace divebomb
