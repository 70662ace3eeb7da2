// The class server's store in SQLite: the lesson's values, the pupils and
// their attempts, each acknowledged write committed with a full sync.
#include "classserver/class_db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>

namespace divebomb {

namespace {

// A prepared statement, finalised when it goes.
class Statement {
 public:
  // The destructor does not run when a constructor throws; nothing leaks, because SQLite leaves
  // st_ null when preparing fails.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(st_); }
  // A copy would finalise the same statement twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Parameters are numbered from 1, while the columns read by Int, Real and Text are numbered from
  // 0.
  Statement& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary such as NameKey's
    // result may be gone before Step.
    sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  Statement& Bind(int i, double v) {
    sqlite3_bind_double(st_, i, v);
    return *this;
  }
  // True while a row comes; throws on an error.
  bool Step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(sqlite3_errmsg(db_));
  }
  void Reset() {
    // The result is ignored because it only repeats an error of the last step, which Step has
    // already thrown.
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }
  int64_t Int(int i) { return sqlite3_column_int64(st_, i); }
  double Real(int i) { return sqlite3_column_double(st_, i); }
  std::string Text(int i) {
    // The text is fetched before its byte count, so that the count is that of the UTF-8 form. A
    // NULL column reads as an empty string.
    const auto* t = sqlite3_column_text(st_, i);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st_, i)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

// Run at every open, so each statement must tolerate tables that exist. An existing table keeps
// its old columns: a change made here alone does not reach databases already created. The UNIQUE
// rules refuse a second pupil with the same name_key or secret, and a repeated seq from one pupil.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS lesson(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS pupil(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL UNIQUE,
  secret TEXT NOT NULL UNIQUE,
  variant INTEGER NOT NULL,
  joined TEXT NOT NULL,
  released INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS attempt(
  id INTEGER PRIMARY KEY,
  pupil INTEGER NOT NULL REFERENCES pupil(id),
  seq INTEGER NOT NULL,
  variant INTEGER NOT NULL,
  s_m INTEGER NOT NULL,
  outcome TEXT NOT NULL CHECK (outcome IN ('hit', 'miss')),
  off_m REAL NOT NULL,
  claimed TEXT NOT NULL,
  time TEXT NOT NULL,
  UNIQUE(pupil, seq));
)sql";

}  // namespace

ClassDb::ClassDb(const std::string& path) : path_(path) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                 nullptr);
  try {
    if (rc != SQLITE_OK) throw std::runtime_error(db_ ? sqlite3_errmsg(db_) : "out of memory");
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // WAL: readers never wait for the writer; FULL: each commit is synced
    // (the WAL file too), so an acknowledged attempt outlives the process.
    Statement mode(db_, "PRAGMA journal_mode=WAL");
    if (!mode.Step() || mode.Text(0) != "wal")
      throw std::runtime_error("the file does not take the WAL journal");
    Exec("PRAGMA synchronous=FULL");
    // SQLite keeps this setting per connection, so it is set at each open.
    Exec("PRAGMA foreign_keys=ON");
    Exec(kSchema);
  } catch (const std::runtime_error& e) {
    // A failed open can still return a handle, and the destructor will not run after a throw, so
    // it is closed here. The statement above is already finalised by then; sqlite3_close refuses a
    // connection with live statements.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(path + ": " + e.what());
  }
}

ClassDb::~ClassDb() { sqlite3_close(db_); }

// Takes no lock: InsertAttempts calls it with mutex_ held. SQLite's message is copied before it is
// freed, as the exception outlives it.
void ClassDb::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string what = error ? error : "error";
    sqlite3_free(error);
    throw std::runtime_error(what);
  }
}

// An absent key gives nullopt, which differs from a stored empty value.
std::optional<std::string> ClassDb::Meta(const std::string& key) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "SELECT value FROM lesson WHERE key = ?");
  st.Bind(1, key);
  if (!st.Step()) return std::nullopt;
  return st.Text(0);
}

void ClassDb::SetMeta(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "INSERT INTO lesson(key, value) VALUES(?, ?) "
                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  st.Bind(1, key).Bind(2, value).Step();
}

std::vector<Pupil> ClassDb::LoadPupils() {
  std::lock_guard lock(mutex_);
  std::vector<Pupil> pupils;
  Statement ps(db_, "SELECT id, name, secret, variant, joined, released FROM pupil ORDER BY id");
  while (ps.Step()) {
    Pupil p;
    p.id = ps.Int(0);
    p.name = ps.Text(1);
    p.secret = ps.Text(2);
    p.variant = int(ps.Int(3));
    // No last visit is stored, so it starts as the time of joining.
    p.joined = p.last_seen = ps.Text(4);
    p.released = ps.Int(5) != 0;
    pupils.push_back(std::move(p));
  }
  Statement as(db_, "SELECT pupil, seq, variant, s_m, outcome, off_m, claimed, time "
                    "FROM attempt ORDER BY id");
  size_t at = 0;  // pupils are in id order; attempts mostly follow their pupil
  while (as.Step()) {
    AttemptRecord a{as.Int(0), as.Int(1), int(as.Int(2)), int(as.Int(3)), as.Text(4) == "hit",
                    as.Real(5), as.Text(6), as.Text(7)};
    if (at >= pupils.size() || pupils[at].id != a.pupil) {
      // The search restarts from the first pupil, so attempts of different pupils may alternate;
      // only a change of pupil costs a scan.
      at = 0;
      while (at < pupils.size() && pupils[at].id != a.pupil) ++at;
      if (at == pupils.size()) continue;  // the foreign key makes this impossible
    }
    Tally(pupils[at], a);
  }
  return pupils;
}

// released is left to its default of 0. The new id is read under the same lock, because another
// insert on this connection would replace it.
int64_t ClassDb::InsertPupil(const Pupil& p) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "INSERT INTO pupil(name, name_key, secret, variant, joined) VALUES(?, ?, ?, ?, ?)");
  st.Bind(1, p.name).Bind(2, NameKey(p.name)).Bind(3, p.secret).Bind(4, int64_t(p.variant));
  st.Bind(5, p.joined).Step();
  return sqlite3_last_insert_rowid(db_);
}

// Secret and flag change in one statement, so neither is stored without the other. An id that
// matches no row changes nothing and raises no error.
void ClassDb::SetSecret(int64_t pupil, const std::string& secret, bool released) {
  std::lock_guard lock(mutex_);
  Statement st(db_, "UPDATE pupil SET secret = ?, released = ? WHERE id = ?");
  st.Bind(1, secret).Bind(2, int64_t(released)).Bind(3, pupil).Step();
}

// The batch is stored whole or not at all: one refused row, such as a repeated seq, undoes those
// before it. A single commit also means one sync for the whole batch.
void ClassDb::InsertAttempts(const std::vector<AttemptRecord>& batch) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock now, so a wait for another writer happens before any row is
  // inserted. A failure here is outside the try, as there is nothing to roll back.
  Exec("BEGIN IMMEDIATE");
  try {
    Statement st(db_, "INSERT INTO attempt(pupil, seq, variant, s_m, outcome, off_m, claimed, time) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    for (const AttemptRecord& a : batch) {
      st.Bind(1, a.pupil).Bind(2, a.seq).Bind(3, int64_t(a.variant)).Bind(4, int64_t(a.s));
      st.Bind(5, std::string(a.hit ? "hit" : "miss")).Bind(6, a.off).Bind(7, a.claimed);
      st.Bind(8, a.time).Step();
      // SQLite refuses new bindings on a statement that has been stepped and not reset.
      st.Reset();
    }
    Exec("COMMIT");
  } catch (...) {
    // Called directly, not through Exec, so that a failed rollback cannot replace the exception
    // being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// A relative XDG_DATA_HOME is ignored and HOME is tried; with neither usable the path is empty.
std::string DefaultClassDbPath(const std::string& today) {
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && h[0]) {
    base = std::string(h) + "/.local/share";
  } else {
    return "";
  }
  // mkdir -p of the two levels that may be missing; an error shows at the open.
  const std::string dir = base + "/divebomb";
  // Starts at 1 to skip the leading slash: /a/b makes /a, then /a/b. Folders that exist make mkdir
  // fail without effect and keep their mode; 0700 applies to new ones.
  for (size_t i = 1; i <= dir.size(); ++i)
    if (i == dir.size() || dir[i] == '/') ::mkdir(dir.substr(0, i).c_str(), 0700);
  return dir + "/class-" + today + ".sqlite";
}

}  // namespace divebomb
