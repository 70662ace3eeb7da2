// The teacher's page's module: the answer key, the worksheet and the logs'
// summary of divebomb-class, called from teacher.js one step at a time.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "classkit/answer_key.h"
#include "classkit/class_args.h"
#include "classkit/flight_probe.h"
#include "classkit/key_table.h"
#include "classkit/log_summary.h"
#include "classkit/worksheet.h"
#include "lang/language.h"

namespace {

using namespace divebomb;

// The sprites lie in the module's own file system, at its root.
constexpr char kDataDir[] = "/";

struct Work {
  int from = 0, to = -1, next = 0;
  std::vector<AnswerKeyRow> rows;
  std::string faults;  // "variant N: what\n" for each row that does not hold
  LogSummary summary;
  std::string text;  // the last text handed to the page
};

Work& W() {
  static Work w;
  return w;
}

Lang LangOf(const char* code) { return ParseLang(code).value_or(Lang::Ru); }

const char* Hand(std::string s) {
  W().text = std::move(s);
  return W().text.c_str();
}

}  // namespace

extern "C" {

// Starts a key for "N" or "FROM-TO"; the number of variants, or -1 when the
// range is malformed (or out of 0 to 999).
EMSCRIPTEN_KEEPALIVE int teacher_key_begin(const char* range) {
  Work& w = W();
  w.rows.clear();
  w.faults.clear();
  w.next = 0;
  w.to = -1;
  if (!ParseVariantRange(range, w.from, w.to)) return -1;
  w.next = w.from;
  return w.to - w.from + 1;
}

// Finds the next variant's row; the variants still to do after it.
EMSCRIPTEN_KEEPALIVE int teacher_key_step() {
  Work& w = W();
  if (w.next > w.to) return 0;
  const int n = w.next++;
  w.rows.push_back(FindAnswerKey(
      n, [](const Problem& p, int s) { return FlyOnFreshMachine(kDataDir, p, s); }));
  if (!w.rows.back().fault.empty())
    w.faults += "variant " + std::to_string(n) + ": " + w.rows.back().fault + "\n";
  return w.to - w.next + 1;
}

// What divebomb-class key prints for the rows found: Markdown or CSV.
EMSCRIPTEN_KEEPALIVE const char* teacher_key_text(int csv, const char* lang) {
  std::string t = KeyHeader(csv != 0, LangOf(lang));
  for (const AnswerKeyRow& r : W().rows) t += KeyLine(r, csv != 0, LangOf(lang));
  return Hand(std::move(t));
}

// The rows' faults, one a line; empty when every row holds.
EMSCRIPTEN_KEEPALIVE const char* teacher_key_faults() { return Hand(W().faults); }

// The worksheet of the rows found, as divebomb-class worksheet writes it; exam:
// the cards' addresses open a test.
EMSCRIPTEN_KEEPALIVE const char* teacher_worksheet(const char* lang, const char* url,
                                                   int per_page, int exam) {
  return Hand(WorksheetHtml(W().rows, {LangOf(lang), url, per_page, exam != 0}));
}

// Whether the cards can take the address: 0 when they can, 1 when it is not
// an http: or https: address, 2 when it is too long for their QR codes (the
// longest they take: teacher_url_max).
EMSCRIPTEN_KEEPALIVE int teacher_url_fault(const char* url, int exam) {
  return int(CardAddressFault(url, exam != 0));
}

// The longest address the cards take, in bytes.
EMSCRIPTEN_KEEPALIVE int teacher_url_max(int exam) { return int(CardBaseMax(exam != 0)); }

// The languages of the cards and the key, "CODE NAME" a line, the lesson's order.
EMSCRIPTEN_KEEPALIVE const char* teacher_languages() {
  std::string t;
  for (const lang::Language& l : lang::Languages())
    t += std::string(l.code) + " " + std::string(l.name) + "\n";
  return Hand(std::move(t));
}

EMSCRIPTEN_KEEPALIVE void teacher_summary_clear() { W().summary = LogSummary{}; }

// Adds one log's bytes (size of them at text, NUL bytes and all) under its
// file name; each flown line counts as its flight on the module's sprites.
EMSCRIPTEN_KEEPALIVE void teacher_summary_add(const char* name, const char* text, int size) {
  AddLog(W().summary, name, std::string(text, size_t(size < 0 ? 0 : size)),
         [](const Problem& p, int s) { return FlownAttempt(kDataDir, p, s); });
}

// What divebomb-class summary prints for the logs added: Markdown or CSV.
EMSCRIPTEN_KEEPALIVE const char* teacher_summary_text(int csv, const char* lang) {
  return Hand(SummaryText(W().summary, csv != 0, LangOf(lang)));
}

// The first malformed lines, "NAME:LINE: reason", one a line.
EMSCRIPTEN_KEEPALIVE const char* teacher_summary_bad() {
  std::string t;
  for (const std::string& b : W().summary.bad_examples) t += b + "\n";
  return Hand(std::move(t));
}

}  // extern "C"
