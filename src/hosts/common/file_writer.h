// The one way the hosts write a file: into a temporary name in the same folder,
// every write, flush, fsync and close checked, then renamed to its real name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// Why a file could not be written, as far as the system says.
enum class WriteFault {
  kNone,
  kReadOnly,     // EROFS, EACCES, EPERM
  kNameTooLong,  // ENAMETOOLONG
  kInTheWay,     // a folder, pipe, device or (for a new file) any file at the name
  kNoSpace,      // ENOSPC, EDQUOT, EFBIG
  kOther,
};

struct WriteError {
  WriteFault fault = WriteFault::kNone;
  int err = 0;  // the errno behind it
  // "cannot write PATH: no space left on the disk (No space left on device)".
  std::string message;
  explicit operator bool() const { return fault != WriteFault::kNone; }
};

// The fault an errno stands for.
WriteFault FaultOfErrno(int err);

// How the finished file takes its name.
enum class Replace {
  kYes,  // over an older regular file of that name
  kNo,   // only where no file of that name exists (EEXIST else)
};

// A file written under a temporary name beside its real one. Nothing appears
// under the real name until Commit succeeds; a writer dropped uncommitted, or
// one whose write failed, leaves nothing behind.
class FileWriter {
 public:
  FileWriter() = default;
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Makes the temporary file; false with error() set. With Replace::kYes a
  // folder, pipe or device at path is an error: it is never replaced.
  bool Open(const std::filesystem::path& path, Replace replace = Replace::kYes);
  // Buffered; the first failure is kept and every later call is a no-op.
  bool Write(const void* data, size_t n);
  bool Write(std::string_view s) { return Write(s.data(), s.size()); }
  // Flushes, syncs, closes and renames; false with error() set (the temporary
  // file is then removed).
  bool Commit();
  // Removes the temporary file; the real name is left as it was.
  void Abandon();

  bool is_open() const { return fd_ >= 0; }
  bool failed() const { return bool(error_); }
  const WriteError& error() const { return error_; }

 private:
  bool Flush();
  bool Fail(int err, const std::filesystem::path& about);

  std::filesystem::path path_, temp_;
  Replace replace_ = Replace::kYes;
  int fd_ = -1;
  std::string buffer_;
  WriteError error_;
};

// Writes n bytes to path through a FileWriter; an empty error on success.
WriteError WriteWholeFile(const std::filesystem::path& path, const void* data, size_t n,
                          Replace replace = Replace::kYes);

// Writes the bytes as a new file in folder under name_of(1), or the first of
// name_of(2), name_of(3), ... (up to name_of(max_n)) that no file has taken,
// even by another process at the same moment. The path written, or nullopt
// with *error set.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder,
                                                  const std::function<std::string(int)>& name_of,
                                                  int max_n, const void* data, size_t n,
                                                  WriteError* error);

}  // namespace pc
