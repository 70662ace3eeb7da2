// The operating system's calls on POSIX systems (Linux): open(2) with
// O_CLOEXEC, lstat, fsync, renameat2, localtime_r and /proc/self/exe.
#include "pc/os.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace pc::os {

// Carries out the program's file, process and clock calls on a POSIX kernel. Opening, renaming and
// syncing hand back errno or leave it set for the caller. An append file is a plain descriptor:
// OpenAppend yields it, EndsWithLineEnd and Append use it, and CloseAppend ends it.
const int kNoWait = O_NONBLOCK;

int Open(const std::filesystem::path& path, int flags, int mode) {
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

int KindOf(const std::filesystem::path& path, PathKind* kind) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    // Only ENOENT means missing; after any other error, such as EACCES, *kind is left unset.
    if (errno != ENOENT) return errno;
    *kind = PathKind::kMissing;
  } else {
    *kind = S_ISREG(st.st_mode) ? PathKind::kRegular : S_ISDIR(st.st_mode) ? PathKind::kFolder : PathKind::kOther;
  }
  return 0;
}

int Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// renameat2 with RENAME_NOREPLACE, or a hard link where the file system lacks it.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These three errors can mean that the flag is not supported, so the link below is tried; any
  // other, EEXIST among them, is final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // link fails with EEXIST when the name is taken, so nothing is replaced; until the unlink both
  // names lead to the same file.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

AppendFile OpenAppend(const std::filesystem::path& path) {
  // O_NOFOLLOW: a link at the name never sends the lines to another file.
  // Read too, for the look at the last byte; write only where reading is not
  // allowed.
  const int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
  int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | flags, 0666);
  if (fd < 0) return kNoAppendFile;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close, which may change errno itself.
    errno = kNotRegular;
    return kNoAppendFile;
  }
  return fd;
}

bool EndsWithLineEnd(AppendFile f) {
  struct stat st {};
  // An empty file returns here, so the offset st_size - 1 below is never negative.
  if (::fstat(int(f), &st) != 0 || st.st_size == 0) return true;
  char last = '\n';
  return ::pread(int(f), &last, 1, st.st_size - 1) != 1 || last == '\n';
}

long Append(AppendFile f, const void* data, size_t n) {
  ssize_t k;
  do {
    // EINTR means that no byte was written, so repeating cannot double a line; a short count is
    // returned as it is.
    k = ::write(int(f), data, n);
  } while (k < 0 && errno == EINTR);
  return long(k);
}

void CloseAppend(AppendFile f) {
  if (f >= 0) ::close(int(f));
}

void RemoveOrphans(const std::filesystem::path& folder, long (*owner_of)(std::string_view name)) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    const long pid = owner_of(e->d_name);
    if (pid <= 0 || pid == long(::getpid())) continue;
    // Signal 0 only tests the id. EPERM means that the process runs under another user, so only
    // ESRCH lets the file go.
    if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st;
    // The entry itself is examined: a symbolic link fails S_ISREG and stays.
    if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::getuid())
      continue;
    ::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

bool LocalTime(std::time_t t, std::tm* local, long* utc_offset_seconds) {
  if (!localtime_r(&t, local) || local->tm_isdst < 0) return false;
  *utc_offset_seconds = local->tm_gmtoff;
  return true;
}

std::filesystem::path SelfPath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return !ec && self.is_absolute() ? self : std::filesystem::path();
}

}  // namespace pc::os
