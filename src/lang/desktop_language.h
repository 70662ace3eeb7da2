// The desktop's language as gettext finds it in the environment, among the
// languages the lesson has.
#pragma once

#include <functional>

#include "lang/language.h"

namespace lang {

using GetEnv = std::function<const char*(const char*)>;

// The locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; when
// it is C or POSIX (or none is set) the answer is Russian, and LANGUAGE is not
// read, as gettext does. Otherwise the first entry of LANGUAGE's colon list
// that we have wins, then the locale's own language, then Russian.
// "de_AT.UTF-8@euro" is German: only the language part counts.
const Language& DesktopLanguage(const GetEnv& getenv);

}  // namespace lang
