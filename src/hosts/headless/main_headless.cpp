// divebomb-headless: the program on a virtual clock with scripted keys. The
// lesson's options (the problem, the answer key) are taken out first.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/attempt_log.h"
#include "hosts/common/data_folder.h"
#include "classkit/class_commands.h"
#include "hosts/headless/headless_main.h"
#include "shell/lab_forwarder.h"
#include "lang/language_option.h"
#include "shell/attempt_logger.h"
#include "shell/program.h"

namespace {

// The answer key flies each answer on a fresh machine, in this process, with
// the teacher's tool's code (divebomb-class key prints the same rows); of the
// runner's options only --data DIR applies to it.
int AnswerKey(const char* argv0, const divebomb::LessonOptions& o,
              const std::vector<std::string>& rest) {
  std::optional<std::string> data_option;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == "--data" && i + 1 < rest.size()) {
      data_option = rest[++i];
    } else {
      std::fprintf(stderr, "divebomb-headless: --answer-key takes only --csv and --data DIR\n");
      return 2;
    }
  }
  const std::string data_dir =
      pc::ChooseDataFolder({data_option, pc::ExecutableDir(argv0), divebomb::DataFileNames()});
  divebomb::ClassArgs key;
  key.from = o.key_from;
  key.to = o.key_to;
  key.csv = o.csv;
  key.lang = divebomb::Lang::En;
  return divebomb::KeyCommand(key, data_dir);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Russian unless --lang says otherwise: scripts never depend on the desktop.
  const lang::LanguageChoice language = lang::TakeLanguageOption(args);
  if (!language.error.empty()) {
    std::fprintf(stderr, "divebomb-headless: %s\n", language.error.c_str());
    return 2;
  }
  if (language.language) lang::SetLanguage(*language.language);
  const divebomb::LessonOptions o = divebomb::TakeLessonOptions(args, true);
  if (!o.error.empty()) {
    std::fprintf(stderr, "divebomb-headless: %s\n", o.error.c_str());
    return 2;
  }
  if (!o.warning.empty()) std::fprintf(stderr, "divebomb-headless: warning: %s\n", o.warning.c_str());
  if (o.answer_key) return AnswerKey(argc > 0 ? argv[0] : nullptr, o, args);
  std::vector<char*> rest{argv[0]};
  for (std::string& a : args) rest.push_back(a.data());
  rest.push_back(nullptr);
  static const std::string options =
      divebomb::ProblemUsage() + divebomb::kAnswerKeyUsage;
  std::optional<pc::AttemptLogFile> log;
  divebomb::LessonListeners listeners;
  if (!o.log.empty()) {
    log.emplace(o.log, "divebomb-headless");
    listeners.attempt = divebomb::AttemptLogger([&](const std::string& line) { log->Append(line + "\n"); });
  }
  return pc::HeadlessMain(int(rest.size()) - 1, rest.data(),
                          [&](const std::vector<std::string>& program_args, pc::LabSink& lab) {
                            divebomb::LabForwarder forwarder(lab);
                            listeners.flight = &forwarder;
                            return divebomb::ProgramMainWith(o, listeners, program_args);
                          },
                          divebomb::DataFileNames(), options.c_str());
}
