// Reading a command line against the option table, and the messages that
// refuse it: each names the option and, for a number, its range.
#include "shell/command_line.h"

#include "lang/language.h"
#include "lang/language_option.h"

namespace divebomb {

namespace {

// The length test keeps a bare "--" out, and a word with one dash such as "-5" fails the prefix
// test; both are left for the caller to treat as the separator or as operands.
bool LooksLikeOption(std::string_view a) { return a.size() > 2 && a.substr(0, 2) == "--"; }

// Always returns false, so a check can record its refusal and fail in one statement. It overwrites
// whatever refusal was there, so callers must stop at the first one.
bool Refuse(CommandLine& cl, Refusal why, std::string word, const OptionDef* row = nullptr) {
  cl.refusal = why;
  cl.refused = std::move(word);
  cl.error_option = row;
  return false;
}

// The message for a missing or malformed value.
std::string NeedsValue(const OptionDef& row, const std::string& value) {
  const std::string name(row.name);
  switch (row.kind) {
    case ValueKind::kWhole:
      return name + " needs " + std::string(row.what) + " from " + std::to_string(row.min) + " to " +
             std::to_string(row.max);
    case ValueKind::kVariants:
      return name + " needs FROM-TO or N, variants from 0 (the default problem) to " +
             std::to_string(kVariantMax) + ", FROM not above TO";
    case ValueKind::kLanguage:
      return lang::UnknownLanguage(value);
    default:
      return name + " needs " + std::string(row.what);
  }
}

// The command without the program's name ("worksheet"), or the program's name.
std::string_view ShortCommand(Tool tool) {
  const std::string_view c = ToolOf(tool).command;
  const size_t blank = c.find(' ');
  return blank == std::string_view::npos ? c : c.substr(blank + 1);
}

std::string SeeHelp(Tool tool) { return " (see " + std::string(ToolOf(tool).command) + " --help)"; }

}  // namespace

const std::string& CommandLine::Text(Opt o) const {
  // The result is a reference, so an absent option needs an empty string that outlives the call.
  static const std::string kNone;
  return Has(o) ? given[size_t(o)]->text : kNone;
}

const lang::Language* CommandLine::Language() const {
  return Has(Opt::kLang) ? lang::LanguageOfCode(Text(Opt::kLang)) : nullptr;
}

// Unlike Text, this tells an absent option from one given with an empty value.
std::optional<std::string> CommandLine::Maybe(Opt o) const {
  if (!Has(o)) return std::nullopt;
  return given[size_t(o)]->text;
}

std::optional<int> WholeNumber(std::string_view s) {
  // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below needs no
  // overflow check. Leading zeros pass: "042" is 42.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool ParseVariantRange(std::string_view text, int& from, int& to) {
  const size_t dash = text.find('-');
  // Without a dash, substr(0, npos) is the whole text, so "7" gives 7 to 7, while "3-12" gives 3
  // to 12. "-5" fails on its empty first half and "3-4-5" on the dash left in its second.
  const auto f = WholeNumber(text.substr(0, dash));
  const auto t = dash == std::string_view::npos ? f : WholeNumber(text.substr(dash + 1));
  // Both outputs are written only after this test, so a refused range leaves the caller's values
  // as they were.
  if (!f || !t || *f > *t || *t > kVariantMax) return false;
  from = *f;
  to = *t;
  return true;
}

namespace option_detail {

bool Start(CommandLine& cl, const OptionDef& row, const std::string* value, CommandLine::Given& g) {
  if (cl.Has(row.id)) return Refuse(cl, Refusal::kTwice, "", &row);
  // Counts options, not words, so operands between them leave no gaps; Later compares these
  // places.
  g.at = cl.taken++;
  if (row.kind != ValueKind::kFlag) {
    if (!value) return Refuse(cl, Refusal::kValue, "", &row);
    g.text = *value;
  }
  return true;
}

bool CheckWhole(const OptionDef& row, CommandLine::Given& g) {
  const std::optional<int> n = WholeNumber(g.text);
  g.number = n.value_or(0);
  return n && *n >= row.min && *n <= row.max;
}

bool CheckLanguage(const CommandLine::Given& g) { return lang::LanguageOfCode(g.text) != nullptr; }

// The option enters the table only here, once its value has passed. After a refusal Has stays
// false for it, and the rejected text is kept for the message.
bool Finish(CommandLine& cl, const OptionDef& row, CommandLine::Given&& g, bool ok) {
  if (!ok) return Refuse(cl, Refusal::kValue, g.text, &row);
  cl.given[size_t(row.id)] = std::move(g);
  return true;
}

}  // namespace option_detail

// Runs after the whole line is read, so the order in which the options were typed does not matter.
bool CheckCombinations(CommandLine& cl, std::span<const OptionDef> rows) {
  for (const OptionDef& row : rows) {
    if (!cl.Has(row.id)) continue;
    for (size_t other = 0; other < kOptionCount; ++other)
      if ((row.excludes & Bit(Opt(other))) && cl.Has(Opt(other))) {
        // Set apart because Refuse has no parameter for the second option, which the kExcluded
        // message looks up.
        cl.refused_option = Opt(other);
        return Refuse(cl, Refusal::kExcluded, "", &row);
      }
    if (row.needs == Opt::kCount || cl.Has(row.needs)) continue;
    // The missing partner is demanded only if it is among these rows and the current tool takes
    // it; otherwise the option may stand alone.
    for (const OptionDef& needed : rows)
      if (needed.id == row.needs && (needed.tools & cl.tool)) return Refuse(cl, Refusal::kNeeds, "", &row);
  }
  return true;
}

std::string RefusalMessage(const CommandLine& cl) {
  const Tool tool = cl.tool;
  const std::string& word = cl.refused;
  // The cases from kTwice to kNeeds dereference error_option, so those refusals must be made with
  // a row.
  switch (cl.refusal) {
    case Refusal::kNone: return {};
    case Refusal::kUnknown: return "unknown option '" + word + "'" + SeeHelp(tool);
    case Refusal::kNotTaken: return std::string(ToolOf(tool).command) + " takes no " + word + SeeHelp(tool);
    case Refusal::kAfterDashes: return word + " stands after --, where the options have ended" + SeeHelp(tool);
    case Refusal::kOperand: return "'" + word + "' is no option (program arguments go after --)";
    case Refusal::kTwice: return std::string(cl.error_option->name) + " is given twice";
    case Refusal::kValue: return NeedsValue(*cl.error_option, word);
    case Refusal::kRequired:
      return std::string(ShortCommand(tool)) + " needs " + std::string(cl.error_option->name) + " " +
             std::string(cl.error_option->value);
    case Refusal::kExcluded:
      return std::string(cl.error_option->name) + " cannot be combined with " +
             std::string(Row(cl.refused_option).name);
    case Refusal::kNeeds:
      return std::string(cl.error_option->name) + " belongs to " + std::string(Row(cl.error_option->needs).name);
  }
  return {};
}

CommandLine ParseCommandLine(Tool tool, const std::vector<std::string>& args) {
  CommandLine cl;
  cl.tool = tool;
  const ToolDef& def = ToolOf(tool);
  bool ended = false;  // after "--"
  for (size_t i = 0; i < args.size() && cl.refusal == Refusal::kNone; ++i) {
    const std::string& a = args[i];
    // Only the first "--" is dropped; a second one is too short for an option and ends up among
    // the operands.
    if (a == "--" && !ended) {
      ended = true;
    } else if (LooksLikeOption(a)) {
      const OptionDef* row = FindOption(tool, a);
      if (!row) {
        Refuse(cl, AnyOption(a) ? Refusal::kNotTaken : Refusal::kUnknown, a);
      } else if (ended) {
        Refuse(cl, Refusal::kAfterDashes, a, row);
      } else {
        // The next word is taken as the value whatever it looks like: in "--lang --help" the
        // language is "--help". At the end of the line a null pointer reports the value as
        // missing.
        const bool has_value = row->kind != ValueKind::kFlag && i + 1 < args.size();
        TakeOption<kEveryTool>(cl, *row, has_value ? &args[++i] : nullptr);
      }
    } else if (!ended && !def.operands_before_dashes) {
      Refuse(cl, Refusal::kOperand, a);
    } else {
      cl.operands.push_back(a);
    }
  }
  if (cl.refusal == Refusal::kNone) CheckCombinations(cl, kOptions);
  // --help and --version answer without the options a run needs.
  const bool asks_only = cl.Has(Opt::kHelp) || cl.Has(Opt::kVersion);
  // Testing the refusal on each pass keeps the first missing option in table order, and lets an
  // earlier refusal stand.
  for (const OptionDef& row : kOptions)
    if (cl.refusal == Refusal::kNone && !asks_only && (row.required & tool) && !cl.Has(row.id))
      Refuse(cl, Refusal::kRequired, "", &row);
  cl.error = RefusalMessage(cl);
  return cl;
}

}  // namespace divebomb
