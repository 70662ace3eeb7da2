// The teacher's tool's command line: a command, its variants FROM-TO and the
// options each command takes, checked before any work starts.
#include "classkit/class_args.h"

#include <string_view>

#include "classkit/worksheet.h"
#include "lang/language.h"
#include "lang/language_option.h"
#include "shell/lesson_options.h"
#include "state/problem.h"

namespace divebomb {

std::string ClassUsage() {
  return "usage: divebomb-class key FROM-TO [--csv] [--lang CODE] [--data DIR]\n"
         "       divebomb-class worksheet FROM-TO --out DIR [--lang CODE] [--url BASE] [--exam]\n"
         "                      [--per-page N] [--data DIR]\n"
         "       divebomb-class summary LOG... [--csv] [--lang CODE] [--data DIR]\n"
         "       divebomb-class serve [--port 8080] [--db FILE] [--variants FROM-TO] [--exam]\n"
         "                      [--lang CODE] [--web DIR] [--host ADDR] [--data DIR]\n"
         "FROM-TO: variants from 0 (the default problem) to 999; N alone is N-N\n"
         "CODE: the language of the texts, " + lang::LanguageList() + " (default ru)\n";
}

namespace {

// A whole number as the lesson's options take them.
std::optional<int> Small(std::string_view s) { return WholeNumber(s); }

// The language option's value into a.
void TakeLang(const std::string& value, ClassArgs& a) {
  const auto lang = ParseLang(value);
  if (!lang) {
    a.error = lang::UnknownLanguage(value);
    a.usage = false;  // the one line names the languages
  }
  a.lang = lang.value_or(Lang::Ru);
  a.lang_given = true;
}

// The class server's options.
bool TakeServeOption(const std::vector<std::string>& args, size_t& i, ClassArgs& a) {
  const std::string& o = args[i];
  const bool has_value = i + 1 < args.size();
  if (o == "--exam") {
    a.exam = a.exam_given = true;
  } else if (!has_value) {
    return false;
  } else if (o == "--port") {
    const auto n = Small(args[++i]);
    if (!n || *n > 65535) a.error = "--port needs a port number from 0 (any free one) to 65535";
    a.port = n.value_or(8080);
  } else if (o == "--variants") {
    if (!ParseVariantRange(args[++i], a.from, a.to))
      a.error = "--variants are FROM-TO or N, from 0 (the default problem) to " +
                std::to_string(kVariantMax) + ", FROM not above TO";
    a.variants_given = true;
  } else if (o == "--lang") {
    TakeLang(args[++i], a);
  } else if (o == "--db" || o == "--web" || o == "--host" || o == "--data") {
    std::string& v = o == "--db" ? a.db : o == "--web" ? a.web : o == "--host" ? a.host : a.data.emplace();
    v = args[++i];
    if (v.empty() && o != "--data") a.error = o + " needs a value";
  } else {
    return false;
  }
  return true;
}

// Takes the option at args[i] (and its value) into a; false if it is none of
// the command's.
bool TakeOption(const std::vector<std::string>& args, size_t& i, ClassArgs& a) {
  const std::string& o = args[i];
  const bool has_value = i + 1 < args.size();
  const bool worksheet = a.command == "worksheet";
  const bool serve = a.command == "serve";
  if (serve) return TakeServeOption(args, i, a);
  if (o == "--csv" && !worksheet) {
    a.csv = true;
  } else if (o == "--lang" && has_value) {
    TakeLang(args[++i], a);
  } else if (o == "--data" && has_value) {
    a.data = args[++i];
  } else if (o == "--out" && has_value && worksheet) {
    a.out = args[++i];
  } else if (o == "--url" && has_value && worksheet) {
    a.url = args[++i];
  } else if (o == "--exam" && worksheet) {
    a.exam = true;
  } else if (o == "--per-page" && has_value && worksheet) {
    const auto n = Small(args[++i]);
    if (!n || *n < 1 || *n > 12) a.error = "--per-page needs a whole number from 1 to 12";
    a.per_page = n.value_or(6);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ParseVariantRange(const std::string& text, int& from, int& to) {
  const size_t dash = text.find('-');
  const auto f = Small(std::string_view(text).substr(0, dash));
  const auto t = dash == std::string::npos ? f : Small(std::string_view(text).substr(dash + 1));
  if (!f || !t || *f > *t || *t > kVariantMax) return false;
  from = *f;
  to = *t;
  return true;
}

ClassArgs ParseClassArgs(const std::vector<std::string>& args) {
  ClassArgs a;
  if (args.empty()) {
    a.error = "a command is needed: key, worksheet, summary or serve";
    return a;
  }
  a.command = args[0];
  if (a.command != "key" && a.command != "worksheet" && a.command != "summary" &&
      a.command != "serve") {
    a.error = "unknown command " + a.command;
    return a;
  }
  bool have_range = false;
  for (size_t i = 1; i < args.size() && a.error.empty(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (!TakeOption(args, i, a)) a.error = "unknown option or missing value: " + args[i];
    } else if (a.command == "summary") {
      a.logs.push_back(args[i]);
    } else if (a.command == "serve") {
      a.error = "serve takes no variants but --variants FROM-TO: " + args[i];
    } else if (have_range || !ParseVariantRange(args[i], a.from, a.to)) {
      a.error = "variants are FROM-TO or N, from 0 (the default problem) to " +
                std::to_string(kVariantMax) + ", FROM not above TO";
    } else {
      have_range = true;
    }
  }
  if (!a.error.empty()) return a;
  if (a.command == "summary" && a.logs.empty()) a.error = "summary needs at least one log file";
  if (a.command != "summary" && a.command != "serve" && !have_range) a.error = a.command + " needs its variants FROM-TO";
  if (a.command == "worksheet" && a.out.empty()) a.error = "worksheet needs --out DIR";
  if (a.error.empty() && a.command == "worksheet" && a.exam && a.url.empty())
    a.error = "--exam puts the test into the cards' addresses: it needs --url BASE";
  if (a.error.empty() && !a.url.empty()) {
    a.error = CardAddressError(a.url, a.exam);
    if (!a.error.empty()) {
      a.error = "--url: " + a.error;
      a.usage = false;  // the line names what is taken
    }
  }
  return a;
}

}  // namespace divebomb
