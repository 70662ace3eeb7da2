// The message that refuses a language code the lesson lacks (--lang CODE of
// the executables, ?lang=CODE of the web page).
#pragma once

#include <string>

namespace lang {

// "unknown language 'xx'; the languages are ru (Русский), en (English), …":
// one line.
std::string UnknownLanguage(const std::string& code);

}  // namespace lang
