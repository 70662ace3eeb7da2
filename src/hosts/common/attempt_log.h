// The attempt log's file: lines appended with O_APPEND, each in one write(2),
// so several lessons can share one file without losing or tearing a line.
#pragma once

#include <string>

#include "pc/os.h"

namespace pc {

class AttemptLogFile {
 public:
  // Opens (or creates) path for appending; a symbolic link, a folder, a pipe
  // or a device at the name is refused. If it cannot, says so once on
  // standard error as "PROGRAM: ..." and every Append does nothing.
  AttemptLogFile(const std::string& path, const char* program);
  ~AttemptLogFile();
  AttemptLogFile(const AttemptLogFile&) = delete;
  AttemptLogFile& operator=(const AttemptLogFile&) = delete;

  bool open() const { return fd_ != os::kNoAppendFile; }
  // Appends the line (its line end included) in one write. A file that does
  // not end with a line end (a write cut short, by this lesson or another, on
  // a full disk) gets one first, in the same write, so that the torn line
  // never swallows this one. A failed or short write is reported once.
  void Append(const std::string& line);

 private:
  os::AppendFile fd_ = os::kNoAppendFile;
  bool reported_ = false;
  std::string path_;
  const char* program_;
};

}  // namespace pc
