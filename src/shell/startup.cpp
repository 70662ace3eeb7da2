// Start-up and shutdown: BlinkMode from the command line, graphics
// initialisation, the card's questions (with --ask-variant), title, menu, and
// back to a clean text screen.
#include "pictures/title.h"
#include "pc/console.h"
#include "pc/graph.h"
#include "screens/ask_variant.h"
#include "state/globals.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "textui/words.h"

namespace divebomb {

namespace {

// Whether the card's number (and, without a name given, the pupil's name) is
// asked for once the display is open.
enum class AskCard { No, Yes };

int RunLesson(const Lesson& given, const std::vector<std::string>& args, AskCard ask) {
  ResetGlobals();
  Lesson lesson = given;  // the menu keeps the pupil's answers in it
  BlinkMode = args.size() == 1 && args[0] == "b";

  int driver = GraphDriver = pc::VGA;
  int mode = GraphMode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  if (pc::graphresult() != pc::grOk) {
    // TRANSLATORS: the message when no display can be opened, on the text
    // console (standard output) before the program ends. Room: 79 columns.
    pc::writeln(Words(N_("Невожможно найти графический драйвер 'EGAVGA.BGI'")));
    return 1;
  }
  if (ask == AskCard::Yes) {
    // The questions are text screens in the opened display, as the menu is.
    pc::restorecrtmode();
    lesson.problem = AskVariant();
    if (lesson.pupil.empty()) lesson.pupil = AskPupilName();
  }
  ShowTitle();
  MainMenu(lesson);
  pc::closegraph();
  pc::textmode(3);
  return 0;
}

}  // namespace

int ProgramMain(const std::vector<std::string>& args) {
  return ProgramMainFor(kDefaultProblem, args);
}

int ProgramMainFor(const Problem& problem, const std::vector<std::string>& args) {
  return ProgramMainFor(Lesson{.problem = problem}, args);
}

int ProgramMainWith(const LessonOptions& o, const LessonListeners& listeners,
                    const std::vector<std::string>& args) {
  return RunLesson(Lesson{.problem = o.problem,
                          .observer = listeners.flight,
                          .mode = o.exam ? LessonMode::Exam : LessonMode::Practice,
                          .on_attempt = listeners.attempt,
                          .pupil = o.pupil},
                   args, o.ask_variant ? AskCard::Yes : AskCard::No);
}

int ProgramMainFor(const Lesson& given, const std::vector<std::string>& args) {
  return RunLesson(given, args, AskCard::No);
}

}  // namespace divebomb
