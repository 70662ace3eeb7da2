// The operating system's calls on Windows: _wopen in binary mode and not
// inherited, _commit, MoveFileExW, localtime_s with _mkgmtime, GetModuleFileNameW.
#include "pc/os.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <string>

namespace pc::os {

const int kNoWait = 0;

int Open(const std::filesystem::path& path, int flags, int mode) {
  return ::_wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, (mode & 0200 ? _S_IWRITE : 0) | _S_IREAD);
}

int KindOf(const std::filesystem::path& path, PathKind* kind) {
  const DWORD a = ::GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD e = ::GetLastError();
    if (e != ERROR_FILE_NOT_FOUND && e != ERROR_PATH_NOT_FOUND) return e == ERROR_ACCESS_DENIED ? EACCES : EIO;
    *kind = PathKind::kMissing;
  } else if (a & FILE_ATTRIBUTE_DIRECTORY) {
    *kind = PathKind::kFolder;
  } else {
    *kind = a & (FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT) ? PathKind::kOther : PathKind::kRegular;
  }
  return 0;
}

int Sync(int fd) { return ::_commit(fd) == 0 ? 0 : errno; }

namespace {

int ErrnoOf(DWORD e) {
  switch (e) {
    case ERROR_FILE_EXISTS: case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_FILE_NOT_FOUND: case ERROR_PATH_NOT_FOUND: return ENOENT;
    default: return EIO;
  }
}

int Move(const std::filesystem::path& from, const std::filesystem::path& to, DWORD flags) {
  return ::MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH) ? 0 : ErrnoOf(::GetLastError());
}

}  // namespace

int RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Move(from, to, MOVEFILE_REPLACE_EXISTING);
}

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) { return Move(from, to, 0); }

AppendFile OpenAppend(const std::filesystem::path& path) {
  // FILE_APPEND_DATA without FILE_WRITE_DATA: every WriteFile lands at the
  // file's end. GENERIC_READ as well, which LockFileEx asks of the handle.
  const HANDLE h = ::CreateFileW(path.c_str(), FILE_APPEND_DATA | GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    errno = ErrnoOf(::GetLastError());
    return kNoAppendFile;
  }
  return AppendFile(h);
}

long Append(AppendFile f, const void* data, size_t n) {
  // The file is locked for the write: Wine puts an append handle's data at the
  // end it found before writing, so two lessons appending at once could write
  // one line over the other; with the lock they take turns.
  OVERLAPPED whole{};
  const bool locked = ::LockFileEx(HANDLE(f), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
  DWORD written = 0;
  const bool ok = ::WriteFile(HANDLE(f), data, DWORD(n), &written, nullptr);
  const DWORD error = ok ? 0 : ::GetLastError();
  if (locked) ::UnlockFileEx(HANDLE(f), 0, MAXDWORD, MAXDWORD, &whole);
  if (!ok) {
    errno = ErrnoOf(error);
    return -1;
  }
  return long(written);
}

bool EndsWithLineEnd(AppendFile) { return true; }

void CloseAppend(AppendFile f) {
  if (f != kNoAppendFile) ::CloseHandle(HANDLE(f));
}

namespace {

// Whether process pid is gone: no process of that id (a running one of
// another user cannot be opened, but is not gone).
bool ProcessGone(DWORD pid) {
  const HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (!h) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  const bool gone = ::WaitForSingleObject(h, 0) == WAIT_OBJECT_0;
  ::CloseHandle(h);
  return gone;
}

}  // namespace

// The user's own files are the ones the user may delete: the folder's
// permissions decide, as the file's owner does on POSIX.
void RemoveOrphans(const std::filesystem::path& folder, long (*owner_of)(std::string_view name)) {
  std::error_code ec;
  for (std::filesystem::directory_iterator i(folder, ec), end; !ec && i != end; i.increment(ec)) {
    const long pid = owner_of(i->path().filename().string());
    if (pid <= 0 || pid == long(::GetCurrentProcessId()) || !ProcessGone(DWORD(pid))) continue;
    std::error_code kind;
    if (std::filesystem::is_regular_file(i->symlink_status(kind)) && !kind) ::DeleteFileW(i->path().c_str());
  }
}

bool LocalTime(std::time_t t, std::tm* local, long* utc_offset_seconds) {
  if (::localtime_s(local, &t) != 0 || local->tm_isdst < 0) return false;
  // The local fields read as UTC, less the moment itself: the zone's distance.
  std::tm copy = *local;
  const std::time_t as_utc = ::_mkgmtime(&copy);
  if (as_utc == std::time_t(-1)) return false;
  *utc_offset_seconds = long(as_utc - t);
  return true;
}

std::filesystem::path SelfPath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return std::filesystem::path(buf.substr(0, n));
    buf.resize(buf.size() * 2);
  }
}

}  // namespace pc::os
