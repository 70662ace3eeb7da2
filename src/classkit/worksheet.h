// The worksheet: a self-contained HTML page of cards to print and cut, one a
// variant with its numbers and room for the pupil, then the teacher's key.
#pragma once

#include <string>
#include <vector>

#include "classkit/answer_key.h"
#include "classkit/class_texts.h"

namespace divebomb {

struct WorksheetOptions {
  Lang lang = Lang::Ru;
  std::string url;   // the web page's address for the cards' QR codes; none when empty
  int per_page = 6;  // cards a printed page, in two columns
};

// The address that opens variant n: BASE?variant=N&lang=L (& when BASE has a query).
std::string VariantUrl(const std::string& base, int n, Lang lang);

// The whole page: the cards of the rows, their QR codes when options.url is
// given, then the key's pages. Inline CSS and SVG only; nothing is loaded.
std::string WorksheetHtml(const std::vector<AnswerKeyRow>& rows, const WorksheetOptions& options);

}  // namespace divebomb
