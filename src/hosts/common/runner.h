// Runs a program on a machine and host: binds the machine, turns ProgramExit
// into the exit code, and tells the host how the program ended.
#pragma once

#include "pc/host.h"
#include "pc/machine.h"

namespace pc {

// Runs entry (int(), the program's exit code) until it returns or ends at
// once. A template, so that the program is called directly: on the web,
// Asyncify then sees every wait below it.
template <typename Entry>
int RunProgram(Machine& m, Entry&& entry) {
  BindMachine(&m);
  int code = 0;
  bool closed = false;
#if defined(__cpp_exceptions)
  try {
    code = entry();
  } catch (const ProgramExit& e) {
    code = e.code;
    closed = e.closed;
  }
#else
  // ExitProgram tells the host of an end at once itself and never returns.
  code = entry();
#endif
  m.host().Exited(m, code, closed);
  return code;
}

}  // namespace pc
