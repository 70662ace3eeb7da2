// A command line read against the option table: every option checked for its
// tool, its value and its range, once; the other words kept in order.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language.h"
#include "shell/option_table.h"

namespace divebomb {

// Why a command line is refused.
enum class Refusal : uint8_t {
  kNone,
  kUnknown,      // an option no tool takes
  kNotTaken,     // an option of another tool
  kAfterDashes,  // an option of the tool after "--"
  kOperand,      // a word where the tool takes none
  kTwice,        // an option given twice
  kValue,        // a missing or malformed value
  kRequired,     // a required option missing
  kExcluded,     // an option given with one it excludes (refused_option)
  kNeeds,        // an option given without the one it belongs to
};

struct CommandLine {
  struct Given {
    std::string text;  // the value as given ("" for a flag)
    int number = 0;    // kWhole: the number; kVariants: FROM
    int to = 0;        // kVariants: TO
    size_t at = 0;     // its place among the arguments (for "the later one counts")
  };
  Tool tool = kWindow;
  std::array<std::optional<Given>, kOptionCount> given;
  std::vector<std::string> operands;  // the words that are no options, in order, "--" left out
  Refusal refusal = Refusal::kNone;
  const OptionDef* error_option = nullptr;  // the row the refusal is about, if any
  std::string refused;                      // the word refused (the option, the value, the operand)
  Opt refused_option = Opt::kCount;         // kExcluded: the option it excludes
  std::string error;  // ParseCommandLine: the refusal in one line, naming the option; empty when all is well
  size_t taken = 0;                         // options taken so far

  bool Has(Opt o) const { return given[size_t(o)].has_value(); }
  // The value as given; "" when the option is not.
  const std::string& Text(Opt o) const;
  std::optional<std::string> Maybe(Opt o) const;
  int Number(Opt o) const { return Has(o) ? given[size_t(o)]->number : 0; }
  int To(Opt o) const { return Has(o) ? given[size_t(o)]->to : 0; }
  // The language of --lang, in any of the forms a user writes ("de", "de_DE"); null without it.
  const lang::Language* Language() const;
  // Whether a is given after b (or b is not given).
  bool Later(Opt a, Opt b) const { return Has(a) && (!Has(b) || given[size_t(a)]->at > given[size_t(b)]->at); }
};

// args: the command line without the program's name (and without the class
// tool's command). Options the tool takes stand anywhere before a "--";
// operands stand anywhere, or only after the "--" where the tool says so. An
// option the tool does not take, before "--" or after it, an option given
// twice, a missing or malformed value and a missing required option each end
// the reading with error set.
CommandLine ParseCommandLine(Tool tool, const std::vector<std::string>& args);

// A whole number of at most nine digits, no sign, no blanks.
std::optional<int> WholeNumber(std::string_view s);
// "N" or "FROM-TO", variants 0 to kVariantMax, FROM not above TO.
bool ParseVariantRange(std::string_view text, int& from, int& to);

namespace option_detail {
bool Start(CommandLine& cl, const OptionDef& row, const std::string* value, CommandLine::Given& g);
bool CheckWhole(const OptionDef& row, CommandLine::Given& g);
bool CheckLanguage(const CommandLine::Given& g);
bool Finish(CommandLine& cl, const OptionDef& row, CommandLine::Given&& g, bool ok);
}  // namespace option_detail

// Takes one option's value (null: none followed) into cl; false with the
// refusal set (and cl.error left alone: the web page's address fields go
// through here too, and the page words its refusals itself). Rows of the
// tools T only: the checks of the value kinds they lack are left out of the
// code (the web page has no variant ranges).
template <Tools T>
bool TakeOption(CommandLine& cl, const OptionDef& row, const std::string* value) {
  CommandLine::Given g;
  if (!option_detail::Start(cl, row, value, g)) return false;
  bool ok = true;
  if (row.kind == ValueKind::kWhole) ok = option_detail::CheckWhole(row, g);
  if constexpr (HasKind(T, ValueKind::kVariants))
    if (row.kind == ValueKind::kVariants) ok = ParseVariantRange(g.text, g.number, g.to);
  if (row.kind == ValueKind::kLanguage) ok = option_detail::CheckLanguage(g);
  if (row.kind == ValueKind::kFilled) ok = !g.text.empty();
  return option_detail::Finish(cl, row, std::move(g), ok);
}
// After the options are taken: refuses an option given with one it excludes,
// or without the one it belongs to where rows has that. rows: the tool's rows
// (or all of the table).
bool CheckCombinations(CommandLine& cl, std::span<const OptionDef> rows);
// The refusal of cl in one line, naming the option and, for a number, its range.
std::string RefusalMessage(const CommandLine& cl);

}  // namespace divebomb
