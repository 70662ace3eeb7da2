// The teacher's tool's command line: a command, its variants FROM-TO and the
// options each command takes, checked against the option table before any
// work starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classkit/class_texts.h"
#include "shell/command_line.h"

namespace divebomb {

struct ClassArgs {
  std::string command;  // key, worksheet, summary, serve, scorm; empty for the tool's own --help, --version
  int from = 0, to = 0;  // variants, 0 for the default problem
  bool csv = false;
  Lang lang = Lang::Ru;
  std::optional<std::string> data;  // --data DIR
  std::string out;                  // worksheet: --out DIR; scorm: --out FILE.zip
  std::string url;                  // worksheet: --url BASE
  int per_page = 6;                 // worksheet: cards a page
  std::vector<std::string> logs;    // summary: the log files
  // serve: the class server.
  int port = 8080;                  // --port N (0: any free port)
  std::string host;                 // --host ADDR; "" is every address
  std::string db;                   // --db FILE; "" is today's file in the data folder
  std::string web;                  // --web DIR; "" is the installed web build
  bool variants_given = false;      // --variants FROM-TO (serve: else the stored or 1-30; scorm: else none)
  bool exam = false, exam_given = false;  // --exam: the server's lesson, the worksheet's cards or the package, a test
  bool lang_given = false;
  // scorm: the package.
  bool standard_2004 = false;       // --standard 1.2 (default) or 2004
  int mastery = 60;                 // --mastery N, the passing score 0 to 100
  bool help = false;                // --help
  bool version = false;             // --version
  std::string error;                // non-empty when the line is malformed
  bool usage = true;                // the usage follows the error (not after an option's one line)
};

// args without the program's name.
ClassArgs ParseClassArgs(const std::vector<std::string>& args);

// The usage lines, with their line ends, and the line of --lang (the languages).
std::string ClassUsage();
// --help: the usage and every option of the commands.
std::string ClassHelp();

}  // namespace divebomb
