// The attempt log's file: lines appended with O_APPEND, each in one write(2),
// so several lessons can share one file without losing or tearing a line.
#pragma once

#include <ctime>
#include <string>

namespace pc {

class AttemptLogFile {
 public:
  // Opens (or creates) path for appending; if it cannot, says so once on
  // standard error as "PROGRAM: ..." and every Append does nothing.
  AttemptLogFile(const std::string& path, const char* program);
  ~AttemptLogFile();
  AttemptLogFile(const AttemptLogFile&) = delete;
  AttemptLogFile& operator=(const AttemptLogFile&) = delete;

  bool open() const { return fd_ >= 0; }
  // Appends the line (its line end included) in one write; a failed or short
  // write is reported once.
  void Append(const std::string& line);

 private:
  int fd_ = -1;
  bool reported_ = false;
  std::string path_;
  const char* program_;
};

// The local time as ISO 8601 with its zone: 2026-05-01T10:15:02+03:00.
std::string IsoLocalTime(std::time_t t);

}  // namespace pc
