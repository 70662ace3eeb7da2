// The lesson as the class server holds it in memory: the pupils' tallies, the
// board's rows as CSV and JSON.
#include "classserver/class_roll.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace divebomb {

// The count goes up before anything reads it, so a hit on the third call stores first_hit 3, and 0
// stays free to mean no hit yet.
void Tally(Pupil& p, const AttemptRecord& a) {
  ++p.attempts;
  if (a.hit && p.first_hit == 0) p.first_hit = p.attempts;
  // Distances compare without their sign, so long and short misses rank alike: after -3.0, an off
  // of 4.0 changes nothing and 2.5 replaces it. A tie keeps the earlier attempt.
  if (!p.has_closest || std::fabs(a.off) < std::fabs(p.closest_off)) {
    p.has_closest = true;
    p.closest_s = a.s;
    p.closest_off = a.off;
  }
  // ISO 8601 texts of one format sort as their times do, so a plain string comparison keeps the
  // later one.
  if (a.time > p.last_seen) p.last_seen = a.time;
  // A repeated seq would overwrite its record here yet be counted twice above, so the caller must
  // look in by_seq first.
  p.by_seq[a.seq] = a;
}

std::string TidyName(const std::string& name) {
  std::string out;
  bool space = false;
  for (const char c : name) {
    if (c == ' ' || c == '\t') {
      // A gap is only remembered here and written before the next letter, so leading and trailing
      // blanks vanish: " Ann \t Lee " becomes "Ann Lee".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// Only ASCII and Russian capitals are folded; other bytes pass through unchanged. Spacing is not
// touched, so pass the result of TidyName.
std::string NameKey(const std::string& tidy) {
  std::string out;
  for (size_t i = 0; i < tidy.size(); ++i) {
    const auto c = static_cast<unsigned char>(tidy[i]);
    if (c >= 'A' && c <= 'Z') {
      out += char(c + 32);
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < tidy.size()) {
      // Cyrillic capitals in UTF-8: А-П D0 90-9F, Р-Я D0 A0-AF, Ё D0 81.
      const auto d = static_cast<unsigned char>(tidy[i + 1]);
      // The pair's second byte is consumed here, so the loop does not read it again as a letter.
      ++i;
      if (c == 0xD0 && d >= 0x90 && d <= 0x9F) {
        out += char(0xD0), out += char(d + 0x20);
      } else if (c == 0xD0 && d >= 0xA0 && d <= 0xAF) {
        // Lower-case р to я sit under the other lead byte: Р, D0 A0, becomes D1 80.
        out += char(0xD1), out += char(d - 0x20);
      } else if (c == 0xD0 && d == 0x81) {
        out += char(0xD1), out += char(0x91);
      } else {
        out += char(c), out += char(d);
      }
    } else {
      out += char(c);
    }
  }
  return out;
}

BoardTotals Totals(const std::vector<const Pupil*>& pupils) {
  BoardTotals t;
  for (const Pupil* p : pupils) {
    ++t.pupils;
    t.attempts += p->attempts;
    if (p->first_hit) ++t.hit_pupils;
  }
  return t;
}

namespace {

std::string OneDecimal(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// A CSV field: quoted when it holds a comma, a quote or a line end; a text a
// spreadsheet would take for a formula (=, +, -, @) gets a leading apostrophe.
std::string CsvField(const std::string& text) {
  std::string t = text;
  // The apostrophe goes in before the quoting, so it lands inside the quotes: =A,B becomes
  // "'=A,B".
  if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@')) t = "'" + t;
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  for (const char c : t) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// The snapshot and the single-pupil event both take their rows from here, so their fields stay the
// same. The secret must stay out.
nlohmann::json RowOf(const Pupil& p) {
  nlohmann::json j = {{"id", p.id},
                      {"name", p.name},
                      {"variant", p.variant},
                      {"attempts", p.attempts},
                      {"hit", p.first_hit > 0},
                      {"first_hit", p.first_hit},
                      {"closest_s_m", nullptr},
                      {"closest_off_m", nullptr},
                      {"last_seen", p.last_seen},
                      {"released", p.released}};
  if (p.has_closest) {
    j["closest_s_m"] = p.closest_s;
    j["closest_off_m"] = std::round(p.closest_off * 10) / 10;
  }
  return j;
}

}  // namespace

// Without a hit or a closest attempt the cells stay empty, but their commas remain, so columns
// keep matching the header.
std::string BoardCsv(const std::vector<const Pupil*>& pupils) {
  std::string out =
      "name,variant,attempts,hit,first_hit_attempt,closest_s_m,closest_off_m,last_seen\n";
  for (const Pupil* p : pupils) {
    out += CsvField(p->name) + "," + std::to_string(p->variant) + "," +
           std::to_string(p->attempts) + "," + (p->first_hit ? "yes" : "no") + "," +
           (p->first_hit ? std::to_string(p->first_hit) : "") + "," +
           (p->has_closest ? std::to_string(p->closest_s) : "") + "," +
           (p->has_closest ? OneDecimal(p->closest_off) : "") + "," + p->last_seen + "\n";
  }
  return out;
}

std::string BoardJson(const std::vector<const Pupil*>& pupils, const LessonSettings& s) {
  const BoardTotals t = Totals(pupils);
  nlohmann::json j = {
      {"settings", {{"from", s.from}, {"to", s.to}, {"exam", s.exam}}},
      {"totals", {{"pupils", t.pupils}, {"attempts", t.attempts}, {"hit_pupils", t.hit_pupils}}},
      {"pupils", nlohmann::json::array()}};
  for (const Pupil* p : pupils) j["pupils"].push_back(RowOf(*p));
  // Invalid UTF-8 in a name is replaced on output; the default handler would throw and lose the
  // whole board.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PupilJson(const Pupil& p) {
  return RowOf(p).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace divebomb
