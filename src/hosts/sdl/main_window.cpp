// divebomb: the program in an SDL2 window. The command line is read against
// the option table; the words that are no options go to the program.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "hosts/common/attempt_log.h"
#include "hosts/common/data_folder.h"
#include "hosts/common/runner.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/session_bus.h"
#include "hosts/sdl/speechd_service.h"
#include "hosts/sdl/window_options.h"
#include "shell/lab_forwarder.h"
#include "lang/catalog.h"
#include "lang/desktop_language.h"
#include "lang/language.h"
#include "shell/attempt_logger.h"
#include "shell/command_line.h"
#include "shell/option_help.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  const divebomb::CommandLine cl =
      divebomb::ParseCommandLine(divebomb::kWindow, std::vector<std::string>(argv + 1, argv + argc));
  if (!cl.error.empty()) {
    std::fprintf(stderr, "divebomb: %s\n", cl.error.c_str());
    return 2;
  }
  if (cl.Has(divebomb::Opt::kHelp)) {
    std::fputs(divebomb::UsageLine(divebomb::kWindow).c_str(), stdout);
    std::fputs(divebomb::OptionLines(divebomb::kWindow).c_str(), stdout);
    std::fputs(pc::kWindowKeysHelp, stdout);
    std::fputs(pc::kDataSearchHelp, stdout);
    return 0;
  }
  // Without --lang the window speaks the desktop's language.
  lang::SetLanguage(cl.Language() ? *cl.Language()
                                  : lang::DesktopLanguage([](const char* n) { return std::getenv(n); }));
  if (cl.Has(divebomb::Opt::kVersion)) {
    std::printf("divebomb %s\n%s", DIVEBOMB_VERSION, lang::TranslationCredits().c_str());
    return 0;
  }
  const divebomb::LessonOptions lesson = divebomb::LessonOptionsOf(cl);
  if (!lesson.warning.empty()) std::fprintf(stderr, "divebomb: warning: %s\n", lesson.warning.c_str());
  const pc::WindowOptions o = pc::WindowOptionsOf(cl);
  // Before anything asks the bus: SDL's start-up and the screen reader's switch.
  pc::LeaveOutSilentSessionBus();
  // Before the host, so that it ends after it: the host holds a pointer. The
  // voice speaks the lesson's language.
  std::unique_ptr<pc::ScreenSpeech> speech;
  if (o.speak != pc::SpeakMode::Off)
    speech = pc::StartDesktopSpeech(o.speak == pc::SpeakMode::On,
                                    std::string(lang::CurrentLanguage().code));
  pc::SdlHost host(pc::SdlHostOptions{o.fullscreen, o.scale, speech.get()});
  const std::string data_dir = pc::ChooseDataFolder({o.data_dir, pc::ExecutableDir(argv[0]), divebomb::DataFileNames()});
  std::optional<pc::AttemptLogFile> log;
  divebomb::LessonListeners listeners;
  if (!lesson.log.empty()) {
    log.emplace(lesson.log, "divebomb");
    listeners.attempt = divebomb::AttemptLogger([&](const std::string& line) { log->Append(line + "\n"); });
  }
  divebomb::LabForwarder forwarder(host.lab());
  listeners.flight = &forwarder;
  // Ctrl+F3 starts the lesson again, in the next language, on a new machine
  // in the same window.
  for (;;) {
    pc::Machine m(host);
    m.data_dir = data_dir;
    try {
      return pc::RunProgram(m, [&] { return divebomb::ProgramMainWith(lesson, listeners, cl.operands); });
    } catch (const pc::ProgramRestart&) {
    }
  }
}
