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
  bool exam = false;  // the cards' addresses open the lesson as a test
};

// The longest address a card's QR code takes: version 10 at error correction
// level M (57 modules, about 0.4 mm each on the card's 24 mm), which a phone
// still reads from paper.
constexpr size_t kCardAddressMax = 213;

// The address that opens variant n: BASE?variant=N&lang=L, then &exam for a
// test (& before variant when BASE has a query).
std::string VariantUrl(const std::string& base, int n, Lang lang, bool exam);

// Whether BASE can be the cards' address: only an http: or https: address is
// taken (another scheme, such as javascript: or data:, would run or show
// something else), and the longest card's address must fit its QR code
// (kCardAddressMax bytes).
enum class AddressFault { kNone, kNotHttp, kTooLong };
AddressFault CardAddressFault(const std::string& base, bool exam);
// The longest BASE that the cards take.
size_t CardBaseMax(bool exam);
// The fault as one line, naming the limit; empty when there is none.
std::string CardAddressError(const std::string& base, bool exam);

// The whole page: the cards of the rows, their QR codes when options.url is
// given, then the key's pages. Inline CSS and SVG only; nothing is loaded.
std::string WorksheetHtml(const std::vector<AnswerKeyRow>& rows, const WorksheetOptions& options);

}  // namespace divebomb
