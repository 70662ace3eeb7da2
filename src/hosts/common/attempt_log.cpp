// The attempt log's file: lines appended each in one write at the file's end,
// so several lessons can share one file without losing or tearing a line.
#include "hosts/common/attempt_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/os.h"

namespace pc {

AttemptLogFile::AttemptLogFile(const std::string& path, const char* program)
    : path_(path), program_(program) {
  fd_ = os::OpenAppend(path);
  if (fd_ == os::kNoAppendFile) {
    std::fprintf(stderr, "%s: cannot open the log %s: %s; the lesson goes on without it\n",
                 program_, path_.c_str(), std::strerror(errno));
    reported_ = true;
  }
}

AttemptLogFile::~AttemptLogFile() {
  os::CloseAppend(fd_);
}

void AttemptLogFile::Append(const std::string& line) {
  if (fd_ == os::kNoAppendFile) return;
  // One write: the system puts the whole line at the end of the file at once.
  // A line is never split over several writes, which others' lines could
  // come between.
  const long k = os::Append(fd_, line.data(), line.size());
  if (k == long(line.size()) || reported_) return;
  std::fprintf(stderr, "%s: cannot write the log %s: %s\n", program_, path_.c_str(),
               k < 0 ? std::strerror(errno) : "short write");
  reported_ = true;
}

namespace {

// v in at least `width` digits, zeros in front (v >= 0).
std::string Digits(long v, int width) {
  std::string s = std::to_string(v);
  return std::string(s.size() < size_t(width) ? size_t(width) - s.size() : 0, '0') + s;
}

}  // namespace

// Written out as strftime's "%Y-%m-%dT%H:%M:%S" and "%z" write them, without
// strftime: on the web it is a script of the page's glue, its day and month
// names along (about 1 KB gzipped).
// The zone is written from tm_gmtoff here, alike on every host (the web glue's
// %z writes a zone on the half hour as +0580 for +05:30).
std::string IsoLocalTime(std::time_t t) {
  std::tm local{};
  long offset = 0;
  if (!os::LocalTime(t, &local, &offset)) return "";  // %z writes nothing then
  const long zone_minutes = offset / 60;
  const long zone = zone_minutes < 0 ? -zone_minutes : zone_minutes;
  return std::to_string(long(local.tm_year) + 1900) + "-" + Digits(local.tm_mon + 1, 2) + "-" +
         Digits(local.tm_mday, 2) + "T" + Digits(local.tm_hour, 2) + ":" + Digits(local.tm_min, 2) + ":" +
         Digits(local.tm_sec, 2) + (offset < 0 ? "-" : "+") + Digits(zone / 60, 2) + ":" +
         Digits(zone % 60, 2);
}

}  // namespace pc
