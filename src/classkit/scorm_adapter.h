// The SCORM package's adapter script (lms_scorm.js): its settings, written
// ahead of the adapter's source, and the script tag the package's page gets.
#pragma once

#include <string>
#include <vector>

#include "classkit/answer_key.h"
#include "classkit/scorm_manifest.h"

namespace divebomb {

struct ScormAdapterArgs {
  ScormStandard standard = ScormStandard::k12;
  bool variants = false;           // a range FROM-TO is handed out (else the lesson's own problem)
  int from = 0, to = 0;
  bool exam = false;               // the lesson is a test
  std::string lang;                // the package's language, "" for the page's own choice
  std::vector<std::string> languages;  // the codes the page has ("ru" and its packs')
  int mastery = 60;                // the passing score, 0 to 100
  std::vector<AnswerKeyRow> answers;  // the key of the package's problems; none in a test
};

// The package's lms_scorm.js: var DIVEBOMB_LMS = {...}; then the adapter.
std::string ScormAdapterScript(const ScormAdapterArgs& a);

// The language codes of the web build's files: "ru", then each lang-CODE.bin's code.
std::vector<std::string> PageLanguages(const std::vector<std::string>& names);

// index.html with the adapter's script tag before the first script of its
// body (the program's, which runs after it: the adapter sets the page's
// address first, and finds the page's elements above it). Throws
// std::runtime_error when the page's body has no script.
std::string WithAdapter(const std::string& index_html);

}  // namespace divebomb
