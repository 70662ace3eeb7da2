// The headless runner: the program on a headless host as its command line
// asks (the key script, the out folder, the events), and its --help.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pc/lab_feed.h"
#include "shell/command_line.h"

namespace pc {

// The runner's exit code when a shot or the event log could not be written.
constexpr int kOutputFailedCode = 3;

// The program to run: its arguments in, its exit code out.
using ProgramEntry = std::function<int(const std::vector<std::string>&)>;
// The same, also given the host's lab to tell of its flights.
using LabProgramEntry = std::function<int(const std::vector<std::string>&, LabSink&)>;

// cl: divebomb-headless's command line, read without error; data_files: the
// names the program reads, for choosing the data folder when --data is not
// given. Gives the exit code: the program's, 2 for a malformed script or
// option, kOutputFailedCode.
int HeadlessMain(const char* argv0, const divebomb::CommandLine& cl, const LabProgramEntry& program,
                 const std::vector<std::string>& data_files = {});
int HeadlessMain(const char* argv0, const divebomb::CommandLine& cl, const ProgramEntry& program,
                 const std::vector<std::string>& data_files = {});
// The same from argv as main has it: the command line is read first, and a
// refusal ends with its one line and 2.
int HeadlessMain(int argc, char** argv, const LabProgramEntry& program,
                 const std::vector<std::string>& data_files = {});
int HeadlessMain(int argc, char** argv, const ProgramEntry& program,
                 const std::vector<std::string>& data_files = {});
// --help: the usage, the options, the key script's tokens and the data folders.
int HeadlessHelp();

}  // namespace pc
