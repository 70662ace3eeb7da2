// The page's address as the program's command line: the query string of the
// URL becomes the parameters the program is started with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The program's parameters for a URL query (with or without its leading '?'):
// a bare `b` gives the parameter b (blinking prompts); variant=N, h=H, v=V and
// a=A give the options --variant, --height, --speed and --angle with their
// values as they stand, in the query's order. Other fields are left alone, so a
// page address with extra fields still starts the lesson.
std::vector<std::string> ProgramArgsOfQuery(std::string_view query);
// The query's field that an option's message (as TakeLessonOptions words it,
// opening with the option's name) refuses, as "name=value" (its last one), or
// "" when the message names none of the page's fields. The page shows it
// instead of the message itself, which is in English.
std::string QueryFieldOfError(std::string_view query, std::string_view error);
// The value of the query's last lang= field, or "" (the page's language is
// chosen apart from the program's parameters).
std::string QueryLanguage(std::string_view query);

}  // namespace pc
