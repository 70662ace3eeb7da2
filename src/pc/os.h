// The few file, time and process calls that differ between POSIX systems and
// Windows, each in os_posix.cpp or os_windows.cpp; the rest is portable C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace pc::os {

// open(2) of path with flags (O_RDONLY, O_WRONLY | O_CREAT | O_EXCL, ...):
// binary, and not inherited by programs started from here. -1 and errno else.
int Open(const std::filesystem::path& path, int flags, int mode = 0666);
// The flag that keeps open from waiting for a named pipe's other end (none
// on Windows, where a data file's path never names a pipe).
extern const int kNoWait;

// What lies at a path, its links not followed: 0, or errno when it cannot be asked.
enum class PathKind { kMissing, kRegular, kFolder, kOther };
int KindOf(const std::filesystem::path& path, PathKind* kind);

// The file's data on the disk (fsync); 0 or errno.
int Sync(int fd);
// from renamed to to, replacing a file of that name; 0 or errno.
int RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// from renamed to to only where no file of that name exists (EEXIST else); 0 or errno.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// A file that lines are appended to, each at its end in one call (write(2)
// with O_APPEND; WriteFile with FILE_APPEND_DATA), so that several programs
// can share it without tearing a line. A named pipe there is not waited on;
// a symbolic link at the name is refused (ELOOP), and so is anything but a
// regular file (kNotRegular).
using AppendFile = std::intptr_t;
constexpr AppendFile kNoAppendFile = -1;
constexpr int kNotRegular = -2;  // the errno of OpenAppend for a folder, pipe or device
AppendFile OpenAppend(const std::filesystem::path& path);  // kNoAppendFile and errno else
// Whether the file ends with a line end, or is empty (true where it cannot be
// read back, as on Windows, whose append handle only writes).
bool EndsWithLineEnd(AppendFile f);
// The bytes written, all of data but for a fault; -1 and errno else.
long Append(AppendFile f, const void* data, size_t n);
void CloseAppend(AppendFile f);

// Removes the regular files of this user in folder whose names owner_of
// gives a process id for (> 0) of a process that no longer runs, other than
// this one: the temporary files of a run killed while writing.
void RemoveOrphans(const std::filesystem::path& folder, long (*owner_of)(std::string_view name));

// The local time of t and its zone's distance from UTC in seconds (east
// positive); false where the zone is unknown.
bool LocalTime(std::time_t t, std::tm* local, long* utc_offset_seconds);

// The running program's own file; empty where it cannot be found.
std::filesystem::path SelfPath();

}  // namespace pc::os
