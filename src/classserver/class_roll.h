// The lesson as the class server holds it in memory: its settings, its pupils
// and their attempts as the server flew them; the board's rows follow from it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace divebomb {

// The teacher's settings of the lesson: the variants handed out and the exam.
struct LessonSettings {
  int from = 1, to = 30;  // variants handed to new pupils, in turn
  bool exam = false;      // pupils' pages open with ?exam
};

// One flown answer as the server computed it.
struct AttemptRecord {
  int64_t pupil = 0;
  int64_t seq = 0;     // the pupil page's own number of the attempt, from 1
  int variant = 0;
  int s = 0;           // the answer, metres
  bool hit = false;    // the server's outcome (every admissible answer has one)
  double off = 0;      // the target's x less the landing point's, metres; positive: short
  std::string claimed; // the outcome the page reported ("hit", "miss", "none")
  std::string time;    // ISO 8601 local time of its arrival
};

struct Pupil {
  int64_t id = 0;
  std::string name;
  std::string secret;  // the pupil page's key to its own record; never shown to others
  // The teacher let this pupil in again (another browser): the next join by
  // the name takes the record with a new secret.
  bool released = false;
  int variant = 0;
  std::string joined;  // ISO 8601 local time
  std::string last_seen;
  // Tallies of the attempts, in the order they came.
  int attempts = 0;
  int first_hit = 0;   // the attempt (from 1) that first hit; 0 if none did
  bool has_closest = false;
  int closest_s = 0;
  double closest_off = 0;
  std::map<int64_t, AttemptRecord> by_seq;  // for a post sent again
};

// Folds the attempt into its pupil's tallies (it must be the pupil's next one).
void Tally(Pupil& p, const AttemptRecord& a);

// The name as kept: spaces trimmed and runs of them made one. The key that two
// names which a teacher would take for one share (letters in lower case).
std::string TidyName(const std::string& name);
std::string NameKey(const std::string& tidy);

// The board: one row per pupil, in the order they joined, and the totals.
struct BoardTotals {
  int pupils = 0, attempts = 0, hit_pupils = 0;
};
BoardTotals Totals(const std::vector<const Pupil*>& pupils);

// The board as CSV (header, a row per pupil, then nothing else) and as a JSON
// object {"settings", "totals", "pupils": [...]} for the board's page.
std::string BoardCsv(const std::vector<const Pupil*>& pupils);
std::string BoardJson(const std::vector<const Pupil*>& pupils, const LessonSettings& s);
// One pupil's row as a JSON object (the board's live events).
std::string PupilJson(const Pupil& p);

}  // namespace divebomb
