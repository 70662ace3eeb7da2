// Splits the query into its fields, percent-decoded, and maps the fields the
// lesson knows to program parameters.
#include "hosts/web/page_args.h"

#include <optional>
#include <utility>

#include "pc/percent_escape.h"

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

// The page's names for the problem's options; their values are checked where
// the command line's are.
constexpr std::pair<std::string_view, std::string_view> kOptions[] = {
    {"variant", "--variant"}, {"h", "--height"}, {"v", "--speed"}, {"a", "--angle"}};

}  // namespace

std::vector<std::string> ProgramArgsOfQuery(std::string_view query) {
  bool blink = false;
  std::vector<std::string> args;
  for (const Field& f : Fields(query)) {
    // The one parameter of the program: `?b` (or `?b=` as some forms send it).
    if (f.name == "b" && (!f.value || f.value->empty())) blink = true;
    // A test (`?exam`): the exact answer shows only after the first hit.
    if (f.name == "exam" && (!f.value || f.value->empty())) args.emplace_back("--exam");
    for (const auto& [name, option] : kOptions)
      if (f.name == name) {
        args.emplace_back(option);
        args.push_back(f.value.value_or(""));
      }
  }
  if (blink) args.push_back("b");
  return args;
}

std::string QueryFieldOfError(std::string_view query, std::string_view error) {
  for (const auto& [name, option] : kOptions) {
    if (error.substr(0, option.size()) != option || error.substr(option.size(), 1) != " ") continue;
    std::string field;
    for (const Field& f : Fields(query))
      if (f.name == name) field = std::string(name) + "=" + f.value.value_or("");
    return field;
  }
  return "";
}

std::string QueryLanguage(std::string_view query) {
  std::string code;
  for (const Field& f : Fields(query))
    if (f.name == "lang") code = f.value.value_or("");
  return code;
}

}  // namespace pc
