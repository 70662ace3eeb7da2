// The usage lines and the option lines of --help, written from the option
// table, so that every executable lists every option it takes.
#pragma once

#include <string>

#include "shell/option_table.h"

namespace divebomb {

// "usage: divebomb [--lang CODE] ... [b]": the tool's command, its operands and
// every option it takes, wrapped at 79 columns; with its line end. first:
// false gives "       divebomb-class ..." for the lines that follow a first.
std::string UsageLine(Tool tool, bool first = true);
// One line an option ("  --height H    release height ..."), wrapped, and
// one for the tools' operands ("  b             prompts blink ...").
std::string OptionLines(Tool tools);
// The line of one option, wrapped.
std::string OptionLine(const OptionDef& row);
// The help line of a row, with "{range}" and "{languages}" filled in (the
// blank inside a language's "de (Deutsch)" marked as one not to break at).
std::string HelpText(const OptionDef& row);
// "[--height H]", "--out DIR" for a required one.
std::string UsageWord(const OptionDef& row, Tool tool);

}  // namespace divebomb
