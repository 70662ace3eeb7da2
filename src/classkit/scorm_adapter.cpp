// The SCORM package's adapter script: its settings as a line of JavaScript
// before the adapter's source (built into the tool), and its tag in index.html.
#include "classkit/scorm_adapter.h"

#include <stdexcept>

#include "pc/fixed.h"

namespace divebomb {

extern const char kLmsScormJs[];  // src/hosts/web/lms_scorm.js (generated source)

namespace {

// A code of the lesson's languages as a JavaScript string ([a-z] only).
std::string Quoted(const std::string& code) { return "'" + code + "'"; }

}  // namespace

std::string ScormAdapterScript(const ScormAdapterArgs& a) {
  std::string languages;
  for (const std::string& code : a.languages) languages += (languages.empty() ? "" : ",") + Quoted(code);
  const auto n = [](int v) { return std::to_string(v); };
  // {"7": [exact, first hit, last hit], ...}: the correct responses the platform reports.
  std::string answers = a.exam ? "null" : "{";
  for (size_t i = 0; !a.exam && i < a.answers.size(); ++i) {
    const AnswerKeyRow& r = a.answers[i];
    answers += std::string(i ? ", " : "") + "'" + n(r.n) + "': [" + pc::FixedOf(r.exact, 1) + ", " +
               n(r.hit_min) + ", " + n(r.hit_max) + "]";
  }
  if (!a.exam) answers += "}";
  return "var DIVEBOMB_LMS = {standard: '" + std::string(a.standard == ScormStandard::k12 ? "1.2" : "2004") +
         "', from: " + (a.variants ? n(a.from) : "null") + ", to: " + (a.variants ? n(a.to) : "null") +
         ", exam: " + (a.exam ? "true" : "false") + ", lang: " + (a.lang.empty() ? "null" : Quoted(a.lang)) +
         ", languages: [" + languages + "], mastery: " + n(a.mastery) + ", answers: " + answers + "};\n" +
         kLmsScormJs;
}

std::vector<std::string> PageLanguages(const std::vector<std::string>& names) {
  std::vector<std::string> codes = {"ru"};
  for (const std::string& name : names) {
    if (name.rfind("lang-", 0) != 0 || name.size() <= 9 || name.compare(name.size() - 4, 4, ".bin") != 0)
      continue;
    const std::string code = name.substr(5, name.size() - 9);
    bool letters = true;
    for (char c : code) letters = letters && c >= 'a' && c <= 'z';
    if (letters) codes.push_back(code);
  }
  return codes;
}

std::string WithAdapter(const std::string& index_html) {
  const size_t body = index_html.find("<body");
  const size_t tag = body == std::string::npos ? body : index_html.find("<script", body);
  if (tag == std::string::npos) throw std::runtime_error("the web build's index.html has no script in its body");
  return index_html.substr(0, tag) + "<script src=\"lms_scorm.js\"></script>\n" + index_html.substr(tag);
}

}  // namespace divebomb
