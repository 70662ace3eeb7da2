// divebomb-headless [--out DIR] [--data DIR] [--keys "TOKENS" | --keys-file FILE]
//                   [--events KINDS] [--no-display] [--fail-alloc N] [-- PROGRAM-ARGS...]
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pc/lab_feed.h"

namespace pc {

// The runner's exit code when a shot or the event log could not be written.
constexpr int kOutputFailedCode = 3;

// The program to run: its arguments in, its exit code out.
using ProgramEntry = std::function<int(const std::vector<std::string>&)>;
// The same, also given the host's lab to tell of its flights.
using LabProgramEntry = std::function<int(const std::vector<std::string>&, LabSink&)>;

// data_files: the names the program reads, for choosing the data folder when
// --data is not given; program_options: the lines of the options that the
// program's own main file takes out, for --help.
int HeadlessMain(int argc, char** argv, const LabProgramEntry& program,
                 const std::vector<std::string>& data_files = {},
                 const char* program_options = "");
int HeadlessMain(int argc, char** argv, const ProgramEntry& program,
                 const std::vector<std::string>& data_files = {},
                 const char* program_options = "");

}  // namespace pc
