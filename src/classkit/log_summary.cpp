// The summary of the lessons' attempt logs: per variant the attempts, the hits,
// the attempt that first hit and the closest answer; then the class's totals.
#include "classkit/log_summary.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace divebomb {

namespace {

constexpr size_t kBadExamples = 5;

struct Attempt {
  std::optional<int> variant;
  int height, speed, angle, s;
  std::string outcome;
  std::optional<double> off;
};

bool WholeField(const nlohmann::json& j, const char* name, int& out) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}

// The attempt on one line, or the reason it is none.
std::optional<Attempt> ParseLine(const std::string& line, std::string& why) {
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  Attempt a{};
  const auto variant = j.find("variant");
  const auto outcome = j.find("outcome");
  const auto off = j.find("off_m");
  if (!WholeField(j, "h_m", a.height) || !WholeField(j, "v_ms", a.speed) ||
      !WholeField(j, "alpha_deg", a.angle) || !WholeField(j, "s_m", a.s) ||
      variant == j.end() || !(variant->is_null() || variant->is_number_integer()) ||
      outcome == j.end() || !outcome->is_string() || off == j.end() ||
      !(off->is_null() || off->is_number())) {
    why = "a field is missing or of the wrong type";
    return std::nullopt;
  }
  if (variant->is_number_integer()) a.variant = variant->get<int>();
  a.outcome = outcome->get<std::string>();
  if (a.outcome != "hit" && a.outcome != "miss" && a.outcome != "none") {
    why = "outcome is not hit, miss or none";
    return std::nullopt;
  }
  if (off->is_number()) a.off = off->get<double>();
  return a;
}

void Tally(LogSummary& summary, const Attempt& a) {
  char numbers[48];
  std::snprintf(numbers, sizeof numbers, "%d/%d/%d", a.height, a.speed, a.angle);
  // The teacher's numbers sort after every variant.
  ProblemTally& t = summary.problems[{a.variant.value_or(1 << 30), a.variant ? "" : numbers}];
  t.variant = a.variant;
  t.height = a.height;
  t.speed = a.speed;
  t.angle = a.angle;
  ++t.attempts;
  if (a.outcome == "hit" && t.hits++ == 0) t.first_hit = t.attempts;
  if (a.off && (!t.has_closest || std::abs(*a.off) < std::abs(t.closest_off))) {
    t.has_closest = true;
    t.closest_s = a.s;
    t.closest_off = *a.off;
  }
}

}  // namespace

void AddLog(LogSummary& summary, const std::string& name, const std::string& text) {
  size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string why;
    const std::optional<Attempt> a = ParseLine(line, why);
    if (a) {
      Tally(summary, *a);
      continue;
    }
    if (summary.bad_lines++ < int(kBadExamples))
      summary.bad_examples.push_back(name + ":" + std::to_string(number) + ": " + why);
  }
}

namespace {

// The Markdown table's two header lines.
std::string SummaryColumns(const ClassTexts& t) {
  std::string h = "|";
  for (std::string_view c : {t.number_column, t.attempts_column, t.hits_column,
                             t.first_hit_column, t.closest_column, t.off_column})
    h += " " + std::string(c) + " |";
  return h + "\n|---:|---:|---:|---:|---:|---:|\n";
}

}  // namespace

std::string SummaryText(const LogSummary& summary, bool csv, Lang lang) {
  const ClassTexts& t = TextsFor(lang);
  std::string out = csv ? "variant,h_m,v_ms,alpha_deg,attempts,hits,first_hit_attempt,"
                          "closest_s_m,closest_off_m\n"
                        : SummaryColumns(t);
  int attempts = 0, hits = 0, solved = 0;
  char buf[256];
  for (const auto& [key, p] : summary.problems) {
    attempts += p.attempts;
    hits += p.hits;
    solved += p.hits > 0;
    const std::string n = p.variant ? std::to_string(*p.variant)
                                    : (csv ? "" : std::to_string(p.height) + "/" +
                                                      std::to_string(p.speed) + "/" +
                                                      std::to_string(p.angle));
    const std::string first = p.first_hit ? std::to_string(p.first_hit) : (csv ? "" : "—");
    const std::string closest = p.has_closest ? std::to_string(p.closest_s) : (csv ? "" : "—");
    // CSV keeps the point: its fields are separated by commas.
    const std::string off = p.has_closest ? OneDecimal(p.closest_off, csv ? Lang::En : lang)
                                          : (csv ? "" : "—");
    if (csv)
      std::snprintf(buf, sizeof buf, "%s,%d,%d,%d,%d,%d,%s,%s,%s\n", n.c_str(), p.height, p.speed,
                    p.angle, p.attempts, p.hits, first.c_str(), closest.c_str(), off.c_str());
    else
      std::snprintf(buf, sizeof buf, "| %s | %d | %d | %s | %s | %s |\n", n.c_str(), p.attempts,
                    p.hits, first.c_str(), closest.c_str(), off.c_str());
    out += buf;
  }
  if (csv) {
    std::snprintf(buf, sizeof buf, "total,,,,%d,%d,,,\n", attempts, hits);
    return out + buf;
  }
  const ClassCounts& counts = SourceCounts();
  out += "\n" + lang::Fill(t.summary_totals, {CountIn(lang, counts.attempts, attempts),
                                               CountIn(lang, counts.hits, hits), std::to_string(solved),
                                               std::to_string(summary.problems.size())});
  if (summary.bad_lines > 0) out += FormatNumbers(t.summary_bad_lines, summary.bad_lines);
  return out;
}

}  // namespace divebomb
