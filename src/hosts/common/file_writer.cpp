// Files written whole or not at all: a temporary name made with O_EXCL beside
// the real one, checked writes, fsync, and a rename (or a link) at the end;
// the temporary files of killed runs are removed from a folder written into.
#include "hosts/common/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "pc/os.h"

namespace pc {

namespace fs = std::filesystem;

namespace {

// Write collects data up to this size before it calls the system, so many small writes cost few
// system calls.
constexpr size_t kBufferBytes = size_t(64) << 10;

const char* ReasonOf(WriteFault f) {
  switch (f) {
    case WriteFault::kReadOnly: return "the disk or folder is read-only or not writable";
    case WriteFault::kNameTooLong: return "the path is too long";
    case WriteFault::kInTheWay: return "another file is in the way";
    case WriteFault::kNoSpace: return "no space left on the disk";
    // Without a reason of its own, Fail shows the system's text alone, with no brackets.
    default: return nullptr;
  }
}

// A short temporary name, so a real name that just fits still has room.
fs::path TempNameIn(const fs::path& folder) {
  // The process number keeps programs apart and the atomic counter keeps writers within one
  // program apart. A name left over from an earlier run is caught by O_EXCL in Open, which then
  // tries the next number.
  static std::atomic<unsigned> counter{0};
  char name[64];
  std::snprintf(name, sizeof name, ".divebomb-%ld-%u.tmp", long(::getpid()), counter++);
  return folder / name;
}

// The process id in a temporary name of ours (.divebomb-PID-N.tmp), or 0.
long TempNameOwner(std::string_view name) {
  constexpr std::string_view kHead = ".divebomb-", kTail = ".tmp";
  if (name.size() <= kHead.size() + kTail.size() || name.substr(0, kHead.size()) != kHead ||
      name.substr(name.size() - kTail.size()) != kTail)
    return 0;
  const std::string_view mid = name.substr(kHead.size(), name.size() - kHead.size() - kTail.size());
  const size_t dash = mid.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == mid.size() || dash > 10) return 0;
  long pid = 0;
  for (size_t i = 0; i < mid.size(); ++i) {
    if (i == dash) continue;
    if (mid[i] < '0' || mid[i] > '9') return 0;
    if (i < dash) pid = pid * 10 + (mid[i] - '0');
  }
  return pid;
}

// Removes from the folder the temporary files of this user's writers whose
// processes no longer run (a run killed while writing), once a folder in a
// process. A process of another user, or one that runs, keeps its files.
void RemoveStaleTemps(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!cleaned.insert(folder.string()).second) return;
  }
  os::RemoveOrphans(folder, TempNameOwner);
}

}  // namespace

WriteFault FaultOfErrno(int err) {
  switch (err) {
    case 0: return WriteFault::kNone;
    case EROFS: case EACCES: case EPERM: return WriteFault::kReadOnly;
    case ENAMETOOLONG: return WriteFault::kNameTooLong;
    case EEXIST: case EISDIR: case ENOTDIR: case ENXIO: return WriteFault::kInTheWay;
    case ENOSPC: case EFBIG: return WriteFault::kNoSpace;
#ifdef EDQUOT  // disk quotas: POSIX only
    case EDQUOT: return WriteFault::kNoSpace;
#endif
    default: return WriteFault::kOther;
  }
}

FileWriter::~FileWriter() { Abandon(); }

// Records the first failure and drops the temporary file. It returns false every time, so callers
// can write "return Fail(...)". Later failures leave the first message as it is.
bool FileWriter::Fail(int err, const fs::path& about) {
  if (error_) return false;
  error_.fault = FaultOfErrno(err);
  error_.err = err;
  // A failure with err 0 must still count as one, since WriteError tests true only when its fault
  // is not kNone.
  if (error_.fault == WriteFault::kNone) error_.fault = WriteFault::kOther;
  error_.message = "cannot write " + about.string() + ": ";
  if (const char* reason = ReasonOf(error_.fault)) error_.message += std::string(reason) + " (";
  error_.message += err == EISDIR || err == ENXIO ? "not a regular file" : std::strerror(err);
  if (ReasonOf(error_.fault)) error_.message += ")";
  Abandon();
  return false;
}

bool FileWriter::Open(const fs::path& path, Replace replace) {
  Abandon();
  error_ = {};
  path_ = path;
  replace_ = replace;
  os::PathKind kind;
  if (const int err = os::KindOf(path, &kind)) return Fail(err, path);
  if (kind != os::PathKind::kMissing) {
    if (replace == Replace::kNo) return Fail(EEXIST, path);
    if (kind != os::PathKind::kRegular) return Fail(kind == os::PathKind::kFolder ? EISDIR : ENXIO, path);
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  RemoveStaleTemps(folder);
  for (int tries = 0; tries < 100; ++tries) {
    temp_ = TempNameIn(folder);
    fd_ = os::Open(temp_, O_WRONLY | O_CREAT | O_EXCL);
    if (fd_ >= 0) return true;
    if (errno != EEXIST) break;
  }
  const int err = errno;
  temp_.clear();
  return Fail(err, path);
}

bool FileWriter::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes no bytes is reported as a full disk; retrying it could loop forever.
    if (n <= 0) return Fail(n < 0 ? errno : ENOSPC, path_);
    done += size_t(n);
  }
  buffer_.clear();
  return true;
}

// True may mean only that the data is buffered: 65535 bytes wait, 65536 are flushed. A disk error
// can therefore show up in a later Write or in Commit, so Commit's result must be checked.
bool FileWriter::Write(const void* data, size_t n) {
  if (fd_ < 0) return false;
  buffer_.append(static_cast<const char*>(data), n);
  return buffer_.size() < kBufferBytes || Flush();
}

bool FileWriter::Commit() {
  if (fd_ < 0) return false;
  if (!Flush()) return false;
  if (const int err = os::Sync(fd_)) return Fail(err, path_);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail(errno, path_);
  if (replace_ == Replace::kYes) {
    if (const int err = os::RenameReplacing(temp_, path_)) return Fail(err, path_);
  } else if (const int err = os::RenameNoReplace(temp_, path_)) {
    return Fail(err, path_);
  }
  temp_.clear();
  return true;
}

void FileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
  }
  temp_.clear();
  buffer_.clear();
  buffer_.shrink_to_fit();
}

WriteError WriteWholeFile(const fs::path& path, const void* data, size_t n, Replace replace) {
  FileWriter w;
  if (w.Open(path, replace) && w.Write(data, n)) w.Commit();
  return w.error();
}

std::optional<fs::path> WriteNewFile(const fs::path& folder, const std::function<std::string(int)>& name_of,
                                     int max_n, const void* data, size_t n, WriteError* error) {
  WriteError last;
  for (int i = 1; i <= max_n; ++i) {
    const fs::path path = folder / name_of(i);
    // Each try goes through the whole temporary-file path with kNo, so two processes after the
    // same number cannot both get it; the loser moves on to the next.
    last = WriteWholeFile(path, data, n, Replace::kNo);
    if (!last) return path;
    // Only a name taken (before or while writing) is worth another suffix.
    if (last.err != EEXIST) break;
  }
  if (error) *error = last;
  return std::nullopt;
}

}  // namespace pc
