// The headless runner's record of the screen in words (--describe FILE): one
// JSON line each time the words change, for tests of what a screen reader hears.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "hosts/common/screen_words.h"
#include "pc/machine.h"

namespace pc {

class DescribeLog {
 public:
  DescribeLog() = default;
  ~DescribeLog();
  DescribeLog(const DescribeLog&) = delete;
  DescribeLog& operator=(const DescribeLog&) = delete;

  // False when the file cannot be written (it must be a regular file).
  bool Open(const std::string& path);
  // Reads the screen; writes {"t":…,"say":…,"urgent":…,"screen":…} when its
  // words changed and there is news to say.
  void Update(const Machine& m, uint64_t t);

 private:
  std::FILE* file_ = nullptr;
  ScreenDescriber describer_;
  std::string line_;
};

}  // namespace pc
