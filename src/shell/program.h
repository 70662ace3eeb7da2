// The program's entry point: reads the command line, initialises the graphics
// device, shows the title and runs the menu; gives the exit code.
#pragma once

#include <string>
#include <vector>

namespace divebomb {

// args: the command-line parameters, without the program name.
int ProgramMain(const std::vector<std::string>& args);

// The names of the data files the program reads from its data folder.
std::vector<std::string> DataFileNames();

}  // namespace divebomb
