// The program's entry point: reads the command line, initialises the graphics
// device, shows the title and runs the menu; gives the exit code.
#pragma once

#include <string>
#include <vector>

#include "shell/lesson_options.h"
#include "sim/lesson.h"
#include "state/problem.h"

namespace divebomb {

// args: the command-line parameters, without the program name and without the
// lesson's options. Poses the default problem.
int ProgramMain(const std::vector<std::string>& args);
// The same, posing the given problem.
int ProgramMainFor(const Problem& problem, const std::vector<std::string>& args);
// The same with the lesson's problem, answer and flight listener as given.
int ProgramMainFor(const Lesson& lesson, const std::vector<std::string>& args);
// Who hears the lesson: the flight frame by frame, and each flown answer (the
// host's attempt log). Either may be empty.
struct LessonListeners {
  FlightObserver* flight = nullptr;
  AttemptListener attempt;
};
// The same with the lesson's options: the problem (or the question for it) and
// the test mode.
int ProgramMainWith(const LessonOptions& options, const LessonListeners& listeners,
                    const std::vector<std::string>& args);

// The names of the data files the program reads from its data folder.
std::vector<std::string> DataFileNames();

}  // namespace divebomb
