// divebomb: the program in an SDL2 window. The lesson's options and the
// window's own are taken out of the command line; the rest goes to the program.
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
#include "lang/language_option.h"
#include "shell/attempt_logger.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const lang::LanguageChoice language = lang::TakeLanguageOption(args);
  if (!language.error.empty()) {
    std::fprintf(stderr, "divebomb: %s\n", language.error.c_str());
    return 2;
  }
  // Without --lang the window speaks the desktop's language.
  lang::SetLanguage(language.language ? *language.language
                                      : lang::DesktopLanguage([](const char* n) { return std::getenv(n); }));
  const divebomb::LessonOptions lesson = divebomb::TakeLessonOptions(args, false);
  if (!lesson.error.empty()) {
    std::fprintf(stderr, "divebomb: %s\n%s%s", lesson.error.c_str(), pc::kWindowUsage,
                 divebomb::ProblemUsage().c_str());
    return 2;
  }
  if (!lesson.warning.empty()) std::fprintf(stderr, "divebomb: warning: %s\n", lesson.warning.c_str());
  const pc::WindowOptions o = pc::ParseWindowOptions(args);
  if (!o.error.empty()) {
    std::fprintf(stderr, "divebomb: %s\n", o.error.c_str());
    return 2;
  }
  if (o.help) {
    std::fputs(pc::kWindowUsage, stdout);
    std::fputs(divebomb::ProblemUsage().c_str(), stdout);
    std::fputs(pc::kWindowKeysHelp, stdout);
    std::fputs(pc::kDataSearchHelp, stdout);
    return 0;
  }
  if (o.version) {
    std::printf("divebomb %s\n%s", DIVEBOMB_VERSION, lang::TranslationCredits().c_str());
    return 0;
  }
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
      return pc::RunProgram(m, [&] { return divebomb::ProgramMainWith(lesson, listeners, o.program_args); });
    } catch (const pc::ProgramRestart&) {
    }
  }
}
