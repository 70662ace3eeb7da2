// The attempt log's file: lines appended each in one write at the file's end,
// so several lessons can share one file without losing or tearing a line.
#pragma once

#include <ctime>
#include <string>

#include "pc/os.h"

namespace pc {

class AttemptLogFile {
 public:
  // Opens (or creates) path for appending; if it cannot, says so once on
  // standard error as "PROGRAM: ..." and every Append does nothing.
  AttemptLogFile(const std::string& path, const char* program);
  ~AttemptLogFile();
  AttemptLogFile(const AttemptLogFile&) = delete;
  AttemptLogFile& operator=(const AttemptLogFile&) = delete;

  bool open() const { return fd_ != os::kNoAppendFile; }
  // Appends the line (its line end included) in one write; a failed or short
  // write is reported once.
  void Append(const std::string& line);

 private:
  os::AppendFile fd_ = os::kNoAppendFile;
  bool reported_ = false;
  std::string path_;
  const char* program_;
};

// The local time as ISO 8601 with its zone: 2026-05-01T10:15:02+03:00.
std::string IsoLocalTime(std::time_t t);

}  // namespace pc
