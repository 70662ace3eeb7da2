// The page's address as the program's command line: the fields of the URL's
// query are read against the option table, as the executables read theirs.
#pragma once

#include <string>
#include <string_view>

#include "shell/command_line.h"

namespace pc {

// The command line of a URL query (with or without its leading '?'): a field
// named as an option's address field (variant=N, h=H, v=V, a=A, lang=CODE; a
// bare or empty exam, or exam=1, true, yes, on; exam=0, false, no, off leave
// it off, and another value is refused) is that option, checked as on the
// command line, a field given twice included; a bare or empty `b` is the program's parameter b
// (blinking prompts). Other fields are left alone, so a page address with
// extra fields still starts the lesson. A refusal is left unworded (cl.error
// empty): the page words it in its own language.
divebomb::CommandLine CommandLineOfQuery(std::string_view query);
// The query's field of an option (its last one) as "name=value", or "" when
// the query has none. The page shows the field it refuses instead of the
// option's message, which is in English.
std::string QueryField(std::string_view query, divebomb::Opt option);
// A field as a message shows it: its first kShownFieldChars characters and
// "…" when it is longer (a 5000-digit value would bury the message).
inline constexpr size_t kShownFieldChars = 40;
std::string ShownField(std::string_view field);

}  // namespace pc
