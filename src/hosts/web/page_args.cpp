// Splits the query into its fields, percent-decoded, and reads the fields
// the option table gives the page as the options they stand for.
#include "hosts/web/page_args.h"

#include <optional>
#include <utility>

#include "pc/percent_escape.h"
#include "pc/utf8.h"

namespace pc {
namespace {

struct Field {
  std::string name;
  std::optional<std::string> value;  // none for a bare `name`
};

// Form decoding: '+' is a blank, %XY a byte; a broken escape stays as it is.
std::string Decode(std::string_view s) { return PercentDecoded(s, true); }

std::vector<Field> Fields(std::string_view q) {
  if (!q.empty() && q[0] == '?') q.remove_prefix(1);
  std::vector<Field> out;
  while (!q.empty()) {
    const size_t amp = q.find('&');
    const std::string_view part = q.substr(0, amp);
    q = amp == std::string_view::npos ? std::string_view{} : q.substr(amp + 1);
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    Field f;
    f.name = Decode(part.substr(0, eq));
    if (eq != std::string_view::npos) f.value = Decode(part.substr(eq + 1));
    out.push_back(std::move(f));
  }
  return out;
}

// A switch's value in the address: 1 (true, yes, on) switches it on, 0
// (false, no, off) leaves it off; any other value is none of these.
std::optional<bool> SwitchValue(std::string_view v) {
  for (std::string_view on : {"1", "true", "yes", "on"})
    if (v == on) return true;
  for (std::string_view off : {"0", "false", "no", "off"})
    if (v == off) return false;
  return std::nullopt;
}

// The options that the page takes, by their address fields.
constexpr auto kPageRows = divebomb::RowsWithoutTexts<divebomb::kPage>();

}  // namespace

divebomb::CommandLine CommandLineOfQuery(std::string_view query) {
  divebomb::CommandLine cl;
  cl.tool = divebomb::kPage;
  bool blink = false;
  for (const Field& f : Fields(query)) {
    const bool bare = !f.value || f.value->empty();
    // The one parameter of the program: `?b` (or `?b=` as some forms send it).
    if (f.name == "b" && bare) blink = true;
    for (const divebomb::OptionDef& row : kPageRows) {
      if (f.name != row.field) continue;
      if (row.kind == divebomb::ValueKind::kFlag && !bare) {
        const std::optional<bool> on = SwitchValue(*f.value);
        if (!on) {
          cl.refusal = divebomb::Refusal::kValue;
          cl.error_option = &row;
          cl.refused = *f.value;
          return cl;
        }
        if (!*on) continue;
      }
      const std::string value = row.kind == divebomb::ValueKind::kFlag ? "" : f.value.value_or("");
      if (!divebomb::TakeOption<divebomb::kPage>(cl, row, &value)) return cl;
    }
  }
  if (!divebomb::CheckCombinations(cl, kPageRows)) return cl;
  if (blink) cl.operands.emplace_back("b");
  return cl;
}

std::string QueryField(std::string_view query, divebomb::Opt option) {
  std::string field;
  for (const divebomb::OptionDef& row : kPageRows)
    if (row.id == option)
      for (const Field& f : Fields(query))
        if (f.name == row.field) field = std::string(row.field) + "=" + f.value.value_or("");
  return field;
}

std::string ShownField(std::string_view field) {
  size_t at = 0;
  for (size_t n = 0; n < kShownFieldChars && at < field.size(); ++n)
    NextCodePoint(field, at);  // a broken sequence counts as one character
  return at < field.size() ? std::string(field.substr(0, at)) + "…" : std::string(field);
}

}  // namespace pc
