// Parsing of the lesson's options: --height, --speed, --angle, --variant,
// --answer-key and --csv, with the ranges in the messages.
#include "shell/lesson_options.h"

#include <optional>
#include <string_view>

#include "lang/language.h"
#include "sim/attempt.h"
#include "sim/variant.h"

namespace divebomb {

namespace {

// The --lang line of the usage: every language of the table by its code and
// its own name, wrapped to the usage's column.
std::string LanguageUsage() {
  std::string out = "  --lang CODE   the lesson's language (the window follows the desktop's,\n"
                    "                divebomb-headless speaks ru):";
  size_t column = out.size() - out.rfind('\n') - 1;
  const auto columns = [](const std::string& s) {  // characters, not UTF-8 bytes
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  for (const lang::Language& l : lang::Languages()) {
    const std::string item = " " + std::string(l.code) + " (" + std::string(l.name) + ")" +
                             (&l == &lang::Languages().back() ? "" : ",");
    if (column + columns(item) > 79) {
      out += "\n               ";
      column = 15;
    }
    out += item;
    column += columns(item);
  }
  return out + "\n";
}

}  // namespace

const std::string& ProblemUsage() {
  static const std::string usage =
      LanguageUsage() +
      "  --height H    release height h in metres (1000 to 6000; default 5000)\n"
      "  --speed V     speed v in m/s (100 to 300; default 250)\n"
      "  --angle A     dive angle in degrees (30 to 70; default 45)\n"
      "  --variant N   numbered variant N (1 to 999; 0: the default problem) instead\n"
      "                of the three above\n"
      "  --ask-variant ask for the number on the pupil's card before the title\n"
      "  --exam        a test: the exact answer shows only after the first hit\n"
      "  --log FILE    append one JSON line per flown answer to FILE\n"
      "  --pupil NAME  the pupil's name in the log's lines (with --ask-variant it is\n"
      "                asked for too)\n";
  return usage;
}
const char kAnswerKeyUsage[] =
    "  --answer-key FROM-TO  print the answer key of variants FROM to TO (0: the\n"
    "                default problem) as a Markdown table and exit\n"
    "  --csv         the answer key as CSV\n";

std::optional<int> WholeNumber(std::string_view s) {
  if (s.empty() || s.size() > 6) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {

struct NumberOption {
  const char* name;
  const char* what;
  int min, max;
  int Problem::*field;
};

const NumberOption kNumbers[] = {
    {"--height", "a whole number of metres", kHeightMin, kHeightMax, &Problem::height},
    {"--speed", "a whole number of m/s", kSpeedMin, kSpeedMax, &Problem::speed},
    {"--angle", "a whole number of degrees", kAngleMin, kAngleMax, &Problem::angle},
    {"--variant", "a whole number", 0, kVariantMax, &Problem::variant},
};

std::string RangeError(const NumberOption& o) {
  return std::string(o.name) + " needs " + o.what + " from " + std::to_string(o.min) + " to " +
         std::to_string(o.max);
}

// The answer key's FROM-TO; false with the error set when it is malformed.
bool TakeKeyRange(const std::string& r, LessonOptions& o) {
  const size_t dash = r.find('-');
  const auto from = WholeNumber(std::string_view(r).substr(0, dash));
  const auto to =
      dash == std::string::npos ? std::nullopt : WholeNumber(std::string_view(r).substr(dash + 1));
  if (!from || !to || *from > *to || *to > kVariantMax) {
    o.error = "--answer-key needs FROM-TO, variants from 0 (the default problem) to " +
              std::to_string(kVariantMax) + ", FROM not above TO";
    return false;
  }
  o.answer_key = true;
  o.key_from = *from;
  o.key_to = *to;
  return true;
}

// What is wrong with the options taken together, or empty. answer_key: whether
// the answer key's options were taken at all (a program without them, the web
// page's, then carries none of their messages).
std::string CombinationError(const LessonOptions& o, bool variant, bool numbers, bool answer_key) {
  if (variant && numbers) return "--variant cannot be combined with --height, --speed or --angle";
  if (answer_key && o.answer_key && (variant || numbers))
    return "--answer-key lists variants: it takes no --height, --speed, --angle or --variant";
  if (answer_key && o.csv && !o.answer_key) return "--csv belongs to --answer-key";
  if (variant && o.ask_variant) return "--ask-variant asks for the variant: it takes no --variant";
  return {};
}

}  // namespace

LessonOptions TakeLessonOptions(std::vector<std::string>& args, bool answer_key) {
  LessonOptions o;
  std::vector<std::string> rest;
  bool numbers = false, variant = false;
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    const NumberOption* number = nullptr;
    for (const NumberOption& n : kNumbers)
      if (a == n.name) number = &n;
    if (number) {
      const std::optional<int> v = i + 1 < args.size() ? WholeNumber(args[++i]) : std::nullopt;
      if (!v || *v < number->min || *v > number->max) {
        o.error = RangeError(*number);
        return o;
      }
      o.problem.*number->field = *v;
      (number->field == &Problem::variant ? variant : numbers) = true;
    } else if (a == "--exam") {
      o.exam = true;
    } else if (a == "--ask-variant") {
      o.ask_variant = true;
    } else if (a == "--log") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = "--log needs a file name";
        return o;
      }
      o.log = args[++i];
    } else if (a == "--pupil") {
      if (i + 1 >= args.size() || !IsPupilName(args[i + 1])) {
        o.error = "--pupil needs a name of 1 to " + std::to_string(kPupilNameMax) +
                  " characters (UTF-8, no control characters)";
        return o;
      }
      o.pupil = args[++i];
    } else if (answer_key && a == "--answer-key") {
      if (!TakeKeyRange(i + 1 < args.size() ? args[++i] : "", o)) return o;
    } else if (answer_key && a == "--csv") {
      o.csv = true;
    } else {
      rest.push_back(a);
    }
  }
  for (; i < args.size(); ++i) rest.push_back(args[i]);  // no range insert: its code is large on the web
  o.error = CombinationError(o, variant, numbers, answer_key);
  if (!o.error.empty()) return o;
  if (variant && o.problem.variant == 0) o.problem = kDefaultProblem;  // as in the key
  if (variant && o.problem.variant != 0) o.problem = VariantProblem(o.problem.variant);
  if (numbers && !CanMissShort(o.problem)) o.warning = ShortMissWarning(o.problem);
  args = std::move(rest);
  return o;
}

}  // namespace divebomb
