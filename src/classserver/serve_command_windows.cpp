// divebomb-class serve on Windows: the class server (cpp-httplib, SQLite,
// OpenSSL) is not built for Windows; the command says so and where it runs.
#include <cstdio>

#include "classserver/serve_command.h"

namespace divebomb {

int ServeCommand(const ClassArgs&, const std::string&, const std::string&) {
  std::fputs("divebomb-class: the class server is not part of the Windows version; "
             "run divebomb-class serve on a Linux computer of the class\n", stderr);
  return 1;
}

}  // namespace divebomb
