// The headless runner's record of the screen in words (--describe FILE): one
// JSON line each time the words change, for tests of what a screen reader hears.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/common/file_writer.h"
#include "hosts/common/screen_words.h"
#include "pc/machine.h"

namespace pc {

class DescribeLog {
 public:
  // False when the file cannot be written (a folder, pipe or device in its
  // place is never written to).
  bool Open(const std::string& path);
  // Puts the file in place; false (with error()) when a write failed.
  bool Close();
  const WriteError& error() const { return file_.error(); }
  // Reads the screen; writes {"t":…,"say":…,"urgent":…,"screen":…} when its
  // words changed and there is news to say.
  void Update(const Machine& m, uint64_t t);

 private:
  FileWriter file_;
  ScreenDescriber describer_;
  std::string line_;
};

}  // namespace pc
