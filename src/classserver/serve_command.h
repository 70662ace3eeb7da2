// divebomb-class serve: the class server on the teacher's computer, from its
// checked arguments to the end of the lesson (Ctrl+C).
#pragma once

#include <string>

#include "classkit/class_args.h"

namespace divebomb {

// Runs the server; exe_dir finds the installed web build. Returns the exit code.
int ServeCommand(const ClassArgs& a, const std::string& data_dir, const std::string& exe_dir);

}  // namespace divebomb
