// The teacher's tool's commands, each given its checked arguments and the data
// folder; each returns the exit code.
#pragma once

#include <string>

#include "classkit/answer_key.h"
#include "classkit/class_args.h"
#include "classkit/zip_archive.h"

namespace divebomb {

// The key's rows for variants from to to, on fresh machines with the data
// folder; each row's fault (if any) goes to standard error as it is found.
std::vector<AnswerKeyRow> KeyRows(int from, int to, const std::string& data_dir, bool& faults);

int KeyCommand(const ClassArgs& a, const std::string& data_dir);
int WorksheetCommand(const ClassArgs& a, const std::string& data_dir);
int SummaryCommand(const ClassArgs& a, const std::string& data_dir);
// scorm: the package's files (imsmanifest.xml first) from the web build in
// web_dir; key: the answer key of the package's problems (empty in a test,
// whose package holds no answer).
std::vector<ZipEntry> ScormEntries(const ClassArgs& a, const std::string& web_dir,
                                   const std::vector<AnswerKeyRow>& key);
// exe_dir finds the installed web build when --web is not given.
int ScormCommand(const ClassArgs& a, const std::string& data_dir, const std::string& exe_dir);

}  // namespace divebomb
