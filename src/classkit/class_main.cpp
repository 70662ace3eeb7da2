// divebomb-class: the teacher's tool: the answer key of a run of variants, the
// worksheet, the logs' summary, the class server and the SCORM package.
#include <cstdio>
#include <string>
#include <vector>

#include "classkit/class_args.h"
#include "classkit/class_commands.h"
#include "classserver/serve_command.h"
#include "hosts/common/data_folder.h"
#include "shell/program.h"

// Parses the line, answers what needs no data folder, then chooses that folder and hands over to
// one command, whose result becomes the exit code. A malformed line goes to standard error with
// code 2; help and version go to standard output with 0.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Handled before parsing, since ParseClassArgs would look up a word without two dashes as a
  // command.
  if (args.size() == 1 && args[0] == "-h") {
    std::fputs(divebomb::ClassHelp().c_str(), stdout);
    return 0;
  }
  const divebomb::ClassArgs a = divebomb::ParseClassArgs(args);
  if (!a.error.empty()) {
    std::fprintf(stderr, "divebomb-class: %s\n%s", a.error.c_str(),
                 a.usage ? divebomb::ClassUsage().c_str() : "");
    return 2;
  }
  if (a.help) {
    std::fputs(divebomb::ClassHelp().c_str(), stdout);
    return 0;
  }
  if (a.version) {
    std::printf("divebomb-class %s\n", DIVEBOMB_VERSION);
    return 0;
  }
  const std::string data_dir = pc::ChooseDataFolder(
      {a.data, pc::ExecutableDir(argc > 0 ? argv[0] : nullptr), divebomb::DataFileNames()});
  if (a.command == "scorm")
    return divebomb::ScormCommand(a, data_dir, pc::ExecutableDir(argc > 0 ? argv[0] : nullptr).string());
  if (a.command == "summary") return divebomb::SummaryCommand(a, data_dir);
  if (a.command == "key") return divebomb::KeyCommand(a, data_dir);
  if (a.command == "serve")
    return divebomb::ServeCommand(a, data_dir, pc::ExecutableDir(argc > 0 ? argv[0] : nullptr).string());
  // Only worksheet is left here: unknown names ended as errors, and an empty command comes only
  // with help or version.
  return divebomb::WorksheetCommand(a, data_dir);
}
