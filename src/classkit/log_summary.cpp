// The summary of the lessons' attempt logs: per pupil and variant the attempts,
// the hits, the attempt that first hit and the closest answer; then the totals.
#include "classkit/log_summary.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "sim/variant.h"

namespace divebomb {

namespace {

// Limits the examples kept over all logs together, not the count of bad lines.
constexpr size_t kBadExamples = 5;

// The attempt as its flight decided it: the logged outcome and landing are
// the pupil's page's word, which anyone can write.
Attempt Checked(LogSummary& summary, const Attempt& logged, const FlyAttempt& fly) {
  if (logged.outcome == Outcome::None) {
    Attempt a = logged;
    a.off.reset();
    return a;
  }
  const Problem& p = logged.problem;
  const auto key = std::make_tuple(p.height, p.speed, p.angle, logged.s);
  auto it = summary.flown.find(key);
  if (it == summary.flown.end()) it = summary.flown.emplace(key, fly(p, logged.s)).first;
  Attempt a = logged;
  a.outcome = it->second.outcome;
  a.off = it->second.off;
  if (a.outcome != logged.outcome) ++summary.corrected;
  return a;
}

void Tally(LogSummary& summary, const Attempt& a) {
  const Problem& p = a.problem;
  const bool numbered = p.variant != 0 || IsDefaultNumbers(p);
  char numbers[48];
  std::snprintf(numbers, sizeof numbers, "%d/%d/%d", p.height, p.speed, p.angle);
  // The teacher's numbers sort after every variant.
  ProblemTally& t = summary.problems[{numbered ? p.variant : 1 << 30, numbered ? "" : numbers, a.pupil}];
  t.pupil = a.pupil;
  if (numbered) t.variant = p.variant;
  t.height = p.height;
  t.speed = p.speed;
  t.angle = p.angle;
  ++t.attempts;
  if (a.outcome == Outcome::Hit && t.hits++ == 0) t.first_hit = t.attempts;
  if (a.off && (!t.has_closest || std::abs(*a.off) < std::abs(t.closest_off))) {
    t.has_closest = true;
    t.closest_s = a.s;
    t.closest_off = *a.off;
  }
  summary.has_pupils = summary.has_pupils || !a.pupil.empty();
}

void AddLine(LogSummary& summary, const std::string& name, int number, const std::string& line,
             bool too_long, const FlyAttempt& fly) {
  if (!too_long && line.find_first_not_of(" \t\r") == std::string::npos) return;
  std::string why;
  const std::optional<AttemptLine> a =
      too_long ? std::nullopt : ParseAttemptJson(line, why);
  if (a) {
    Tally(summary, Checked(summary, a->attempt, fly));
    return;
  }
  if (too_long) why = "longer than " + std::to_string(kAttemptLineMax / 1024) + " KB";
  if (summary.bad_lines++ < int(kBadExamples))
    summary.bad_examples.push_back(name + ":" + std::to_string(number) + ": " + why);
}

}  // namespace

void AddLog(LogSummary& summary, const std::string& name, std::istream& in, const FlyAttempt& fly) {
  std::string line;
  bool too_long = false, pending = false;
  int number = 1;
  char buf[4096];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    const std::string_view chunk(buf, size_t(in.gcount()));
    size_t at = 0;
    while (at < chunk.size()) {
      const size_t end = chunk.find('\n', at);
      const std::string_view piece = chunk.substr(at, end == std::string_view::npos ? end : end - at);
      if (!too_long && line.size() + piece.size() <= kAttemptLineMax) {
        line.append(piece);
      } else {
        too_long = true;  // the rest of the line is skipped, not kept
        line.clear();
      }
      pending = true;
      if (end == std::string_view::npos) break;
      AddLine(summary, name, number++, line, too_long, fly);
      line.clear();
      too_long = pending = false;
      at = end + 1;
    }
  }
  if (pending) AddLine(summary, name, number, line, too_long, fly);
}

void AddLog(LogSummary& summary, const std::string& name, const std::string& text,
            const FlyAttempt& fly) {
  std::istringstream in(text);
  AddLog(summary, name, in, fly);
}

namespace {

// A pupil's name in a Markdown cell: a bar would end the cell.
std::string MarkdownCell(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '|' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A pupil's name as a CSV field: quoted where it holds a comma, a quote or a
// line end; a leading = + - @ is kept as text by a quote mark before it, so
// that no spreadsheet takes the name for a formula.
std::string CsvField(const std::string& s) {
  std::string v = s;
  if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@')) v = "'" + v;
  if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string out = "\"";
  for (char c : v) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The Markdown table's two header lines.
std::string SummaryColumns(const ClassTexts& t, bool pupils) {
  std::string h = "|", rule = "|";
  if (pupils) {
    h += " " + std::string(t.pupil_column) + " |";
    rule += ":---|";
  }
  for (std::string_view c : {t.number_column, t.attempts_column, t.hits_column,
                             t.first_hit_column, t.closest_column, t.off_column})
    h += " " + std::string(c) + " |";
  return h + "\n" + rule + "---:|---:|---:|---:|---:|---:|\n";
}

}  // namespace

std::string SummaryText(const LogSummary& summary, bool csv, Lang lang) {
  const ClassTexts& t = TextsFor(lang);
  const bool pupils = summary.has_pupils;
  std::string out = csv ? std::string(pupils ? "pupil," : "") +
                              "variant,h_m,v_ms,alpha_deg,attempts,hits,first_hit_attempt,"
                              "closest_s_m,closest_off_m\n"
                        : SummaryColumns(t, pupils);
  int attempts = 0, hits = 0;
  // The totals count variants (a numbered one, or one set of the teacher's
  // numbers), not rows: two pupils on one variant are one variant.
  std::map<std::tuple<int, std::string>, bool> variant_hit;
  char buf[256];
  for (const auto& [key, p] : summary.problems) {
    attempts += p.attempts;
    hits += p.hits;
    variant_hit[{std::get<0>(key), std::get<1>(key)}] |= p.hits > 0;
    const std::string n = p.variant ? std::to_string(*p.variant)
                                    : (csv ? "" : std::to_string(p.height) + "/" +
                                                      std::to_string(p.speed) + "/" +
                                                      std::to_string(p.angle));
    const std::string first = p.first_hit ? std::to_string(p.first_hit) : (csv ? "" : "—");
    const std::string closest = p.has_closest ? std::to_string(p.closest_s) : (csv ? "" : "—");
    // CSV keeps the point: its fields are separated by commas.
    const std::string off = p.has_closest ? OneDecimal(p.closest_off, csv ? Lang::En : lang)
                                          : (csv ? "" : "—");
    if (pupils) out += csv ? CsvField(p.pupil) + "," : "| " + MarkdownCell(p.pupil) + " ";
    if (csv)
      std::snprintf(buf, sizeof buf, "%s,%d,%d,%d,%d,%d,%s,%s,%s\n", n.c_str(), p.height, p.speed,
                    p.angle, p.attempts, p.hits, first.c_str(), closest.c_str(), off.c_str());
    else
      std::snprintf(buf, sizeof buf, "| %s | %d | %d | %s | %s | %s |\n", n.c_str(), p.attempts,
                    p.hits, first.c_str(), closest.c_str(), off.c_str());
    out += buf;
  }
  if (csv) {
    std::snprintf(buf, sizeof buf, "total,%s,,,%d,%d,,,\n", pupils ? "," : "", attempts, hits);
    return out + buf;
  }
  int solved = 0;
  for (const auto& [variant, hit] : variant_hit) solved += hit;
  const ClassCounts& counts = SourceCounts();
  out += "\n" + lang::Fill(t.summary_totals, {CountIn(lang, counts.attempts, attempts),
                                               CountIn(lang, counts.hits, hits), std::to_string(solved),
                                               std::to_string(variant_hit.size())});
  if (summary.bad_lines > 0) out += FormatNumbers(t.summary_bad_lines, summary.bad_lines);
  return out;
}

}  // namespace divebomb
