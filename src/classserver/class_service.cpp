// The class server's lesson: joins, judged and stored attempts (several posts
// committed together, each acknowledged only once its commit is synced), the
// board and its watchers.
#include "classserver/class_service.h"

#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>

#include "pc/local_time.h"
#include "state/problem.h"

namespace divebomb {

// Keeps the lesson's roll in memory beside the database and lets many request threads work on it
// at once. An attempt goes through Record or RecordAs to RecordOf, which claims its number, has it
// judged and queues a Job, then blocks on the Job's future. The single writer thread takes the
// queue in WriterLoop, and Store commits it, updates the roll, tells the watchers and at last
// wakes the waiting requests. mutex_ and queue_mutex_ are never held together, so the two cannot
// deadlock against each other.
std::string RandomSecret() {
  std::random_device rd;  // the kernel's random source
  std::string out;
  for (int i = 0; i < 4; ++i) {
    char b[9];
    // Leading zeros are kept, so a draw of 0x1f gives "0000001f" and the length is 32 whatever is
    // drawn; the ninth byte of b takes the closing zero.
    std::snprintf(b, sizeof b, "%08x", unsigned(rd()));
    out += b;
  }
  return out;
}

namespace {

std::string Now() { return pc::IsoLocalTime(std::time(nullptr)); }

// A name a board can show: no control characters, not empty, not too long.
std::string NameFault(const std::string& name) {
  if (name.empty()) return "a name is needed";
  if (name.size() > size_t(kMaxNameBytes)) return "the name is too long";
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, fall
  // below 0x20 and have every accented name refused.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "the name holds a control character";
  return "";
}

}  // namespace

ClassService::ClassService(ClassDb& db, FlightJudge& judge, const LessonSettings& settings)
    : db_(db), judge_(judge), settings_(settings) {
  for (Pupil& p : db_.LoadPupils()) {
    by_secret_[p.secret] = p.id;
    by_name_[NameKey(p.name)] = p.id;
    // Moved last, because both indexes above still read the strings of p.
    pupils_[p.id] = std::move(p);
  }
  next_turn_ = std::stoll(db_.Meta("next_turn").value_or("0"));
  // Started once the roll is loaded, since Store looks pupils up in it.
  writer_ = std::thread([this] { WriterLoop(); });
}

ClassService::~ClassService() {
  {
    std::lock_guard lock(queue_mutex_);
    // Set under the lock: otherwise the writer could test its condition, miss the change and sleep
    // through the notify, and join would hang.
    stopping_ = true;
  }
  queue_cv_.notify_all();
  // Returns only after the writer has stored what was still queued.
  writer_.join();
}

ServiceReply ClassService::Join(const std::string& name, std::optional<int> card,
                                const std::string& secret) {
  ServiceReply r;
  std::lock_guard lock(mutex_);
  r.settings = settings_;
  // The secret is tried before the name, so a page that reloads gets its pupil back whatever name
  // or card it sends.
  if (const auto it = by_secret_.find(secret); !secret.empty() && it != by_secret_.end()) {
    r.pupil = pupils_.at(it->second);
    return r;
  }
  const std::string tidy = TidyName(name);
  if (const std::string fault = NameFault(tidy); !fault.empty()) {
    r.status = 400;
    r.error = fault;
    r.reason = tidy.empty() ? "name-missing" : "name-bad";
    return r;
  }
  // A released pupil goes to the first join by that name, with its id, variant and attempts; the
  // card is ignored here.
  if (const auto named = by_name_.find(NameKey(tidy)); named != by_name_.end() &&
                                                      pupils_.at(named->second).released) {
    Pupil& p = pupils_.at(named->second);
    const std::string fresh = RandomSecret();
    try {
      // The database comes first: if it throws, the pupil stays released in memory and the name
      // can be tried again.
      db_.SetSecret(p.id, fresh, false);
    } catch (const std::runtime_error& e) {
      r.status = 503;
      r.error = std::string("the server could not store the pupil: ") + e.what();
      return r;
    }
    // Erased while p.secret still holds the old key; the next line overwrites it.
    by_secret_.erase(p.secret);
    by_secret_[p.secret = fresh] = p.id;
    p.released = false;
    r.pupil = p;
    Tell("pupil", PupilJson(p));
    return r;
  }
  if (by_name_.count(NameKey(tidy))) {
    r.status = 409;
    r.error = "the name " + tidy + " is taken in this class: add a surname or an initial";
    r.reason = "name-taken";
    r.detail = tidy;
    return r;
  }
  // Checked only for new names, so a full class still lets back its known and released pupils.
  if (pupils_.size() >= size_t(kMaxPupils)) {
    r.status = 403;
    r.error = "the class is full (" + std::to_string(kMaxPupils) + " pupils)";
    r.reason = "class-full";
    return r;
  }
  Pupil p;
  if (card) {
    if (*card < settings_.from || *card > settings_.to) {
      r.status = 400;
      r.detail = std::to_string(settings_.from) + "-" + std::to_string(settings_.to);
      r.error = "card " + std::to_string(*card) + " is not one of this lesson's variants " + r.detail;
      r.reason = "card-range";
      return r;
    }
    p.variant = *card;
  } else {
    // Deals the range out in a circle: with variants 5-7, turns 0, 1, 2 and 3 give 5, 6, 7 and 5
    // again.
    p.variant = settings_.from + int(next_turn_ % (settings_.to - settings_.from + 1));
  }
  p.name = tidy;
  p.secret = RandomSecret();
  p.joined = p.last_seen = Now();
  try {
    p.id = db_.InsertPupil(p);
    // A join with a card leaves the turn alone; the counter is stored so that a restarted server
    // goes on dealing from there.
    if (!card) db_.SetMeta("next_turn", std::to_string(++next_turn_));
  } catch (const std::runtime_error& e) {
    r.status = 503;
    r.error = std::string("the server could not store the pupil: ") + e.what();
    return r;
  }
  by_secret_[p.secret] = p.id;
  by_name_[NameKey(p.name)] = p.id;
  r.pupil = pupils_[p.id] = p;
  Tell("pupil", PupilJson(p));
  return r;
}

ServiceReply ClassService::Record(const std::string& secret, int64_t seq, const AttemptPost& post,
                                  const std::string& claimed, const std::string& unread) {
  return RecordOf(secret, seq, kMaxSeq, post, claimed, unread);
}

ServiceReply ClassService::RecordAs(const std::string& name, std::optional<int> card, int64_t seq,
                                    const AttemptPost& post, const std::string& claimed) {
  // Twice: another request may join the name between the look and the join.
  for (int tries = 0;; ++tries) {
    std::string secret;
    std::optional<int> in_range;
    {
      // Held only for the look: Join and RecordOf lock mutex_ themselves, and a std::mutex cannot
      // be taken twice by one thread.
      std::lock_guard lock(mutex_);
      if (const auto it = by_name_.find(NameKey(TidyName(name))); it != by_name_.end())
        secret = pupils_.at(it->second).secret;
      // A card outside the range is dropped, since Join would answer it with 400; the pupil then
      // gets the next variant in turn.
      if (card && *card >= settings_.from && *card <= settings_.to) in_range = card;
    }
    if (!secret.empty()) return RecordOf(secret, seq, INT64_MAX, post, claimed, "");
    const ServiceReply joined = Join(name, in_range, "");
    if (joined.status == 200) return RecordOf(joined.pupil.secret, seq, INT64_MAX, post, claimed, "");
    // The first "name-taken" means another request won the race, so the next round finds that
    // pupil's secret. Any other refusal goes back as it is.
    if (joined.reason != "name-taken" || tries > 0) return joined;
  }
}

// Works in three steps: claims the number under mutex_, judges and waits without it, and gives the
// claim back when the attempt is refused. Holding mutex_ while waiting would deadlock, as Store
// needs it before it wakes this thread.
ServiceReply ClassService::RecordOf(const std::string& secret, int64_t seq, int64_t max_seq,
                                    const AttemptPost& post, const std::string& claimed,
                                    const std::string& unread) {
  ServiceReply r;
  int variant = 0;
  {
    std::lock_guard lock(mutex_);
    const auto it = by_secret_.find(secret);
    if (secret.empty() || it == by_secret_.end()) {
      r.status = 403;
      r.error = "no pupil of this lesson has that key: join the class again";
      r.reason = "unknown-pupil";
      return r;
    }
    const Pupil& p = pupils_.at(it->second);
    r.pupil.id = p.id;
    if (seq < 1 || seq > max_seq) {
      r.status = 400;
      r.error = "the attempt's number must be from 1 to " + std::to_string(max_seq);
      return r;
    }
    // A repeated number gets the stored attempt even if this post differs, and nothing is flown
    // again.
    if (const auto a = p.by_seq.find(seq); a != p.by_seq.end()) {
      r.attempt = a->second;
      r.again = true;
      return r;
    }
    // The claim stops two posts of one number that arrive together from both being judged and
    // queued.
    if (!in_flight_.insert({p.id, seq}).second) {
      r.status = 409;
      r.error = "this attempt is being stored: send it again";
      return r;
    }
    variant = p.variant;
  }
  // When the judge has a refusal of its own, this is skipped and Judge below finds the same
  // refusal, which is answered with 422.
  if (const std::string refusal = FlightJudge::Refusal(post, variant); refusal.empty() && !unread.empty()) {
    std::lock_guard lock(mutex_);
    in_flight_.erase({r.pupil.id, seq});
    r.status = 400;
    r.error = "not an attempt record: " + unread;
    return r;
  }
  const Verdict v = judge_.Judge(post, variant);
  std::future<bool> stored;
  if (v.error.empty()) {
    Job job{{r.pupil.id, seq, variant, post.s, v.hit, v.off, claimed, Now()}, {}};
    r.attempt = job.record;
    // The reply's copy and the future are taken before the job, promise included, moves into the
    // queue.
    stored = job.stored.get_future();
    {
      std::lock_guard lock(queue_mutex_);
      queue_.push_back(std::move(job));
    }
    queue_cv_.notify_one();
  }
  // The order matters: a refused post was never queued, so its future has no state and get must
  // not be called on it.
  const bool ok = v.error.empty() && stored.get();
  if (!ok) {
    std::lock_guard lock(mutex_);
    // A refused post never reaches Store, so its claim has to end here, or the number would answer
    // 409 from then on.
    in_flight_.erase({r.pupil.id, seq});
    r.status = v.error.empty() ? 503 : 422;
    r.error = v.error.empty() ? "the server could not store the attempt: send it again" : v.error;
  }
  return r;
}

void ClassService::WriterLoop() {
  for (;;) {
    std::vector<Job> jobs;
    {
      std::unique_lock lock(queue_mutex_);
      queue_cv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // The wait ends with an empty queue only when stopping, so jobs queued before the stop are
      // still stored.
      if (queue_.empty()) return;
      // Takes all that waits: posts that arrive during one commit share the next one.
      while (!queue_.empty()) {
        jobs.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    Store(jobs);
  }
}

// Commits the jobs together; should that fail, each alone, so that one bad
// record does not lose the others.
void ClassService::Store(std::vector<Job>& jobs) {
  std::vector<bool> done(jobs.size(), false);
  try {
    std::vector<AttemptRecord> batch;
    for (const Job& j : jobs) batch.push_back(j.record);
    db_.InsertAttempts(batch);
    done.assign(jobs.size(), true);
  } catch (const std::runtime_error&) {
    for (size_t i = 0; i < jobs.size(); ++i) {
      try {
        db_.InsertAttempts({jobs[i].record});
        done[i] = true;
      } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "divebomb-class: an attempt was not stored: %s\n", e.what());
      }
    }
  }
  {
    // Taken only after the commit, so that joins and board reads need not wait for mutex_ while
    // attempts are written.
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < jobs.size(); ++i) {
      const AttemptRecord& a = jobs[i].record;
      // The claim ends and the attempt is tallied under one lock, so no other post sees the state
      // in between.
      in_flight_.erase({a.pupil, a.seq});
      if (!done[i]) continue;
      Pupil& p = pupils_.at(a.pupil);
      Tally(p, a);
      Tell("pupil", PupilJson(p));
    }
  }
  // Done last, so the roll already has the attempt when its sender hears of it. Failed jobs are
  // woken too, with false.
  for (size_t i = 0; i < jobs.size(); ++i) jobs[i].stored.set_value(done[i]);
}

// Only the secret and the mark change; by_name_ and the attempts stay, which is how Join later
// finds the same pupil.
std::string ClassService::Release(int64_t pupil) {
  std::lock_guard lock(mutex_);
  const auto it = pupils_.find(pupil);
  if (it == pupils_.end()) return "no such pupil";
  Pupil& p = it->second;
  // A secret nobody holds, until the name joins again.
  const std::string locked = RandomSecret();
  try {
    db_.SetSecret(p.id, locked, true);
  } catch (const std::runtime_error& e) {
    return std::string("the pupil was not stored: ") + e.what();
  }
  by_secret_.erase(p.secret);
  by_secret_[p.secret = locked] = p.id;
  p.released = true;
  Tell("pupil", PupilJson(p));
  return "";
}

LessonSettings ClassService::Settings() {
  std::lock_guard lock(mutex_);
  return settings_;
}

std::string ClassService::SetSettings(const LessonSettings& s) {
  // Also keeps the divisor in Join at 1 or more: a range of 7-7 gives 1, and every pupil without a
  // card gets 7.
  if (s.from < 0 || s.to > kVariantMax || s.from > s.to)
    return "variants are FROM-TO from 0 to " + std::to_string(kVariantMax) + ", FROM not above TO";
  std::lock_guard lock(mutex_);
  try {
    db_.SetMeta("from", std::to_string(s.from));
    db_.SetMeta("to", std::to_string(s.to));
    db_.SetMeta("exam", s.exam ? "1" : "0");
  } catch (const std::runtime_error& e) {
    return std::string("the settings were not stored: ") + e.what();
  }
  settings_ = s;
  // The leading :: is needed, as the member BoardJson hides the free function of that name.
  Tell("settings", ::divebomb::BoardJson(Rows(), settings_));
  return "";
}

// The pointers lead into pupils_, so they hold only while the caller keeps mutex_; the rows come
// in order of id.
std::vector<const Pupil*> ClassService::Rows() {
  std::vector<const Pupil*> rows;
  for (const auto& [id, p] : pupils_) rows.push_back(&p);
  return rows;
}

std::string ClassService::BoardJson() {
  std::lock_guard lock(mutex_);
  return ::divebomb::BoardJson(Rows(), settings_);
}

std::string ClassService::BoardCsv() {
  std::lock_guard lock(mutex_);
  return ::divebomb::BoardCsv(Rows());
}

int ClassService::Watch(Watcher w) {
  std::lock_guard lock(mutex_);
  // Numbers are not used again, so a late Unwatch cannot remove someone else's watcher.
  watchers_[next_watcher_] = std::move(w);
  return next_watcher_++;
}

void ClassService::Unwatch(int id) {
  std::lock_guard lock(mutex_);
  watchers_.erase(id);
}

// Runs with mutex_ held by the caller, so a watcher must not call this class's public methods,
// which would deadlock, and a slow one holds up the lesson. In return, no call to a watcher is
// running or still to come once its Unwatch returns.
void ClassService::Tell(const std::string& event, const std::string& data) {
  for (auto& [id, w] : watchers_) w(event, data);
}

}  // namespace divebomb
