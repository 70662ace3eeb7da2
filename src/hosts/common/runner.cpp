// Runs the program's entry on a machine until it returns or ends at once.
#include "hosts/common/runner.h"

namespace pc {

int RunProgram(Machine& m, const std::function<int()>& entry) {
  BindMachine(&m);
  int code = 0;
  bool closed = false;
  try {
    code = entry();
  } catch (const ProgramExit& e) {
    code = e.code;
    closed = e.closed;
  }
  m.host().Exited(m, code, closed);
  return code;
}

}  // namespace pc
