// divebomb-class scorm on Windows: the package's zip (libzip) is not built for
// Windows; the command says so and where it runs.
#include <cstdio>

#include "classkit/class_commands.h"

namespace divebomb {

int ScormCommand(const ClassArgs&, const std::string&, const std::string&) {
  std::fputs("divebomb-class: the SCORM package is not part of the Windows version; "
             "run divebomb-class scorm on a Linux computer\n", stderr);
  return 1;
}

}  // namespace divebomb
