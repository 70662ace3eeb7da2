// The class server's store: one SQLite file in WAL mode with full syncs, so an
// attempt the server has acknowledged is on disk and survives a killed server.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "classserver/class_roll.h"

struct sqlite3;

namespace divebomb {

class ClassDb {
 public:
  // Opens or creates the file and its tables; throws std::runtime_error naming
  // the file and SQLite's reason when it cannot.
  explicit ClassDb(const std::string& path);
  ~ClassDb();
  ClassDb(const ClassDb&) = delete;
  ClassDb& operator=(const ClassDb&) = delete;

  // The lesson's values by name (class code, board token, settings).
  std::optional<std::string> Meta(const std::string& key);
  void SetMeta(const std::string& key, const std::string& value);

  // Every pupil, in the order they joined, with their attempts tallied.
  std::vector<Pupil> LoadPupils();
  // Stores a new pupil (its id is ignored) and returns its id.
  int64_t InsertPupil(const Pupil& p);
  // A pupil's new secret, and whether the next join by the name takes it.
  void SetSecret(int64_t pupil, const std::string& secret, bool released);
  // Stores the attempts in one transaction; throws when it could not commit.
  void InsertAttempts(const std::vector<AttemptRecord>& batch);

 private:
  void Exec(const char* sql);
  sqlite3* db_ = nullptr;
  std::string path_;
  std::mutex mutex_;
};

// The default store: class-YYYY-MM-DD.sqlite (today) in the user's data
// folder, $XDG_DATA_HOME/divebomb (default ~/.local/share/divebomb), the
// folder made if need be; "" when neither variable is set.
std::string DefaultClassDbPath(const std::string& today);

}  // namespace divebomb
