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
  return TextsFor(lang).key_columns;
}

std::string KeyLine(const AnswerKeyRow& r, bool csv) {
  const Problem& p = r.problem;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                csv ? "%d,%d,%d,%d,%.1f,%d,%d,%d,%d,%s,%s\n"
                    : "| %d | %d | %d | %d | %.1f | %d–%d | %d–%d | `%s`, `%s` |\n",
                r.n, p.height, p.speed, p.angle, r.exact, r.range_min, r.range_max, r.hit_min,
                r.hit_max, StartCommand(r.n).c_str(), WebQuery(r.n).c_str());
  return buf;
}

}  // namespace divebomb
