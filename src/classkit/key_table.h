// The answer key as text: a Markdown table in the chosen language or CSV with
// units in its column names; each row says how to start its variant.
#pragma once

#include <string>

#include "classkit/answer_key.h"
#include "classkit/class_texts.h"

namespace divebomb {

// The command that starts variant n in the window, and the web page's query.
std::string StartCommand(int n);
std::string WebQuery(int n);

// The header lines, with their line ends.
std::string KeyHeader(bool csv, Lang lang);
// One row, with its line end.
std::string KeyLine(const AnswerKeyRow& row, bool csv);

}  // namespace divebomb
