// divebomb-headless: the program on a virtual clock with scripted keys. Its
// command line is read against the option table: the runner's options, the
// lesson's, the answer key, and the program's parameters after "--".
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/attempt_log.h"
#include "hosts/common/data_folder.h"
#include "classkit/class_commands.h"
#include "hosts/headless/headless_main.h"
#include "lang/language.h"
#include "shell/command_line.h"
#include "shell/lab_forwarder.h"
#include "shell/attempt_logger.h"
#include "shell/program.h"

namespace {

using divebomb::Opt;

// The answer key flies each answer on a fresh machine, in this process, with
// the teacher's tool's code (divebomb-class key prints the same rows); the
// option table lets only --csv, --data and --lang go with it.
int AnswerKey(const char* argv0, const divebomb::CommandLine& cl, const divebomb::LessonOptions& o) {
  if (!cl.operands.empty()) {
    std::fprintf(stderr, "divebomb-headless: --answer-key takes no program arguments\n");
    return 2;
  }
  const std::string data_dir =
      pc::ChooseDataFolder({cl.Maybe(Opt::kData), pc::ExecutableDir(argv0), divebomb::DataFileNames()});
  divebomb::ClassArgs key;
  key.from = o.key_from;
  key.to = o.key_to;
  key.csv = o.csv;
  key.lang = divebomb::Lang::En;
  return divebomb::KeyCommand(key, data_dir);
}

}  // namespace

int main(int argc, char** argv) {
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  const divebomb::CommandLine cl = divebomb::ParseCommandLine(
      divebomb::kHeadless, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!cl.error.empty()) {
    std::fprintf(stderr, "divebomb-headless: %s\n", cl.error.c_str());
    return 2;
  }
  if (cl.Has(Opt::kHelp)) return pc::HeadlessHelp();
  if (cl.Has(Opt::kVersion)) {
    std::printf("divebomb-headless %s\n", DIVEBOMB_VERSION);
    return 0;
  }
  const divebomb::LessonOptions o = divebomb::LessonOptionsOf(cl);
  // Russian unless --lang says otherwise: scripts never depend on the desktop.
  if (cl.Language()) lang::SetLanguage(*cl.Language());
  if (!o.warning.empty()) std::fprintf(stderr, "divebomb-headless: warning: %s\n", o.warning.c_str());
  if (o.answer_key) return AnswerKey(argv0, cl, o);
  std::optional<pc::AttemptLogFile> log;
  divebomb::LessonListeners listeners;
  if (!o.log.empty()) {
    log.emplace(o.log, "divebomb-headless");
    listeners.attempt = divebomb::AttemptLogger([&](const std::string& line) { log->Append(line + "\n"); });
  }
  return pc::HeadlessMain(argv0, cl,
                          [&](const std::vector<std::string>& program_args, pc::LabSink& lab) {
                            divebomb::LabForwarder forwarder(lab);
                            listeners.flight = &forwarder;
                            return divebomb::ProgramMainWith(o, listeners, program_args);
                          },
                          divebomb::DataFileNames());
}
