// The answer key as text: a Markdown table in the chosen language or CSV with
// units in its column names; each row says how to start its variant.
#include "classkit/key_table.h"

#include <cstdio>

namespace divebomb {

std::string StartCommand(int n) { return "divebomb --variant " + std::to_string(n); }
std::string WebQuery(int n) { return "?variant=" + std::to_string(n); }

std::string KeyHeader(bool csv, Lang lang) {
  if (csv)
    return "variant,h_m,v_ms,alpha_deg,s_m,admissible_min_m,admissible_max_m,hit_min_m,hit_max_m,"
           "command,web\n";
  const ClassTexts& t = TextsFor(lang);
  std::string h = "|";
  for (std::string_view c : {t.number_column, t.h_column, t.v_column, std::string_view("α, °"),
                             t.s_column, t.admissible_column, t.hit_column, t.start_column})
    h += " " + std::string(c) + " |";
  return h + "\n|---:|---:|---:|---:|---:|---|---|---|\n";
}

std::string KeyLine(const AnswerKeyRow& r, bool csv, Lang lang) {
  const Problem& p = r.problem;
  // CSV keeps the point whatever the language: its fields are separated by commas.
  const std::string exact = OneDecimal(r.exact, csv ? Lang::En : lang);
  char buf[256];
  std::snprintf(buf, sizeof buf,
                csv ? "%d,%d,%d,%d,%s,%d,%d,%d,%d,%s,%s\n"
                    : "| %d | %d | %d | %d | %s | %d–%d | %d–%d | `%s`, `%s` |\n",
                r.n, p.height, p.speed, p.angle, exact.c_str(), r.range_min, r.range_max,
                r.hit_min, r.hit_max, StartCommand(r.n).c_str(), WebQuery(r.n).c_str());
  return buf;
}

}  // namespace divebomb
