// The program's end at once, from wherever it stands (a closed window, heap
// overflow): an exception to the runner, or the host's halt without them.
#include <cstdlib>

#include "pc/host.h"
#include "pc/machine.h"

namespace pc {

void ExitProgram(int code, bool closed) {
#if defined(__cpp_exceptions)
  throw ProgramExit{code, closed};
#else
  // Nothing unwinds to the runner: the end is told here, and the host keeps
  // the program from running on past this call.
  Machine& m = machine();
  m.host().Exited(m, code, closed);
  m.host().Halt(m);
  std::abort();
#endif
}

}  // namespace pc
