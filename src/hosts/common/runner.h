// Runs a program on a machine and host: binds the machine, turns ProgramExit
// into the exit code, and tells the host how the program ended.
#pragma once

#include <functional>

#include "pc/machine.h"

namespace pc {

int RunProgram(Machine& m, const std::function<int()>& entry);

}  // namespace pc
