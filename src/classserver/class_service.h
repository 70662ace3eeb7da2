// The class server's lesson, apart from HTTP: pupils join by name, each posted
// answer is judged by the server and stored before it is acknowledged, and the
// board's watchers hear of every change.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "classserver/class_db.h"
#include "classserver/class_roll.h"
#include "classserver/flight_judge.h"

namespace divebomb {

// An answer to a pupil's page: an HTTP status, and either the reply's fields
// or the reason it was refused.
struct ServiceReply {
  int status = 200;
  std::string error;  // for a status other than 200
  // A refusal a page shows in its own language: its reason ("name-taken"),
  // and the one value its text needs (the name, the range); else "".
  std::string reason, detail;
  Pupil pupil;        // join: the pupil, secret included
  LessonSettings settings;
  AttemptRecord attempt;  // record: as the server flew it
  bool again = false;     // record: this attempt was stored before
};

constexpr int kMaxNameBytes = 80;   // about 40 letters of any alphabet
constexpr int kMaxPupils = 1000;
constexpr int64_t kMaxSeq = 100000;

class ClassService {
 public:
  // Loads the lesson's pupils from db; settings are the lesson's from now on.
  ClassService(ClassDb& db, FlightJudge& judge, const LessonSettings& settings);
  ~ClassService();
  ClassService(const ClassService&) = delete;
  ClassService& operator=(const ClassService&) = delete;

  // A page that holds a pupil's secret of this lesson gets that pupil back;
  // else the name joins (unless another pupil has it) with the card's variant,
  // which must lie in the lesson's range, or the next variant in turn.
  ServiceReply Join(const std::string& name, std::optional<int> card, const std::string& secret);
  // Judges and stores attempt seq of the pupil with the secret; returns once
  // it is on disk. The same seq again gets the stored attempt back. unread:
  // why the attempt record's reader refused the post ("" when it took it),
  // answered with 400 after the judge's own refusals (422).
  ServiceReply Record(const std::string& secret, int64_t seq, const AttemptPost& post,
                      const std::string& claimed, const std::string& unread = "");
  // The same for the pupil of that name (an xAPI statement's actor), who
  // joins first when the roll has no such name (the card's variant, when in
  // the lesson's range, else the next in turn). seq may be from
  // kMaxSeq + 1 on, where a page's numbers never come.
  ServiceReply RecordAs(const std::string& name, std::optional<int> card, int64_t seq,
                        const AttemptPost& post, const std::string& claimed);

  // The teacher lets the pupil join again from another browser: the old
  // secret stops working, and the next join by the name gets the record.
  // "" when done, else why not.
  std::string Release(int64_t pupil);

  LessonSettings Settings();
  // Refuses a range outside 0-999 or reversed; "" when taken.
  std::string SetSettings(const LessonSettings& s);

  std::string BoardJson();
  std::string BoardCsv();

  // A watcher gets ("pupil", row JSON) for each changed pupil and ("settings",
  // board JSON) for new settings, from the thread that made the change.
  using Watcher = std::function<void(const std::string& event, const std::string& data)>;
  int Watch(Watcher w);
  void Unwatch(int id);

 private:
  struct Job {
    AttemptRecord record;
    std::promise<bool> stored;
  };
  ServiceReply RecordOf(const std::string& secret, int64_t seq, int64_t max_seq,
                        const AttemptPost& post, const std::string& claimed,
                        const std::string& unread);
  void WriterLoop();
  void Store(std::vector<Job>& jobs);
  void Tell(const std::string& event, const std::string& data);
  std::vector<const Pupil*> Rows();  // under mutex_

  ClassDb& db_;
  FlightJudge& judge_;
  std::mutex mutex_;  // the roll, the settings and the watchers
  LessonSettings settings_;
  std::map<int64_t, Pupil> pupils_;  // by id
  std::map<std::string, int64_t> by_secret_, by_name_;
  std::set<std::pair<int64_t, int64_t>> in_flight_;  // (pupil, seq) being stored
  int64_t next_turn_ = 0;
  std::map<int, Watcher> watchers_;
  int next_watcher_ = 1;

  std::mutex queue_mutex_;
  std::condition_variable queue_cv_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread writer_;
};

// A random secret of 128 bits as 32 hexadecimal digits.
std::string RandomSecret();

}  // namespace divebomb
