// The test helpers' limit on the size of files written (RLIMIT_FSIZE), with
// SIGXFSZ ignored so that a write past it fails with EFBIG. POSIX only.
#include <sys/resource.h>

#include <csignal>

#include "test_support.h"

namespace testing_support {

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  old_soft_ = r.rlim_cur;
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  r.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = old_soft_;
  setrlimit(RLIMIT_FSIZE, &r);
  std::signal(SIGXFSZ, old_handler_);
}

}  // namespace testing_support
