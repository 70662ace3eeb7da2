// Writing the usage and option lines of --help from the option table: the
// words in the table's order, wrapped at 79 columns.
#include "shell/option_help.h"

#include <algorithm>
#include <vector>

#include "lang/language.h"

namespace divebomb {

namespace {

constexpr size_t kWidth = 79;
// Joins the words of an item that a line must not break ("de (Deutsch)"); a
// blank once the lines are wrapped.
constexpr char kUnbroken = '\x01';
constexpr size_t kHelpColumn = 16;  // where an option's help starts

std::string Replaced(std::string text, std::string_view mark, const std::string& with) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}

// The columns of UTF-8 text: its bytes but the continuation bytes.
size_t Columns(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// line followed by words, a blank before each; each line at most kWidth wide
// where it can be, the lines after the first indented by indent.
std::string Wrapped(std::string line, const std::vector<std::string>& words, size_t indent) {
  std::string out;
  bool first_on_line = false;
  for (const std::string& w : words) {
    if (!first_on_line && Columns(line) + 1 + Columns(w) > kWidth) {
      out += line + "\n";
      line = std::string(indent, ' ');
      first_on_line = true;
    }
    if (!first_on_line) line += ' ';
    line += w;
    first_on_line = false;
  }
  return out + line + "\n";
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t blank = text.find(' ', at);
    const size_t end = blank == std::string_view::npos ? text.size() : blank;
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

}  // namespace

std::string HelpText(const OptionDef& row) {
  std::string text(row.help);
  text = Replaced(std::move(text), "{range}", std::to_string(row.min) + " to " + std::to_string(row.max));
  // "ru (Русский), la (Lingua Latina)": no break inside an item.
  std::string languages = lang::LanguageList();
  int depth = 0;
  for (size_t i = 0; i < languages.size(); ++i) {
    depth += languages[i] == '(' ? 1 : languages[i] == ')' ? -1 : 0;
    const bool before_name = i + 1 < languages.size() && languages[i + 1] == '(';
    if (languages[i] == ' ' && (depth > 0 || before_name)) languages[i] = kUnbroken;
  }
  return Replaced(std::move(text), "{languages}", languages);
}

std::string UsageWord(const OptionDef& row, Tool tool) {
  std::string word(row.name);
  if (!row.value.empty()) word += " " + std::string(row.value);
  return (row.required & tool) ? word : "[" + word + "]";
}

std::string UsageLine(Tool tool, bool first) {
  const ToolDef& def = ToolOf(tool);
  const std::string_view operands = def.operands;
  const bool operands_last = !operands.empty() && operands[0] == '[';
  std::vector<std::string> words;
  if (!operands.empty() && !operands_last) words.emplace_back(operands);
  for (const OptionDef& row : kOptions)
    if ((row.tools & tool) && (row.required & tool)) words.push_back(UsageWord(row, tool));
  for (const OptionDef& row : kOptions)
    if ((row.tools & tool) && !(row.required & tool)) words.push_back(UsageWord(row, tool));
  if (operands_last) words.emplace_back(operands);
  const std::string head = (first ? "usage: " : "       ") + std::string(def.command);
  const size_t program = def.command.find(' ');
  const size_t indent = 7 + (program == std::string_view::npos ? def.command.size() : program) + 1;
  return Wrapped(head, words, indent);
}

// "  --height H    release height ...": the head, then the words from the help
// column on, wrapped.
std::string HelpLine(std::string head, std::string_view text) {
  head += head.size() + 1 < kHelpColumn ? std::string(kHelpColumn - head.size(), ' ') : "  ";
  // The first word always follows the head, however long it is.
  const std::vector<std::string> words = Words(text);
  if (words.empty()) return head + "\n";
  return Wrapped(head + words[0], std::vector<std::string>(words.begin() + 1, words.end()), kHelpColumn);
}

std::string OptionLine(const OptionDef& row) {
  std::string head = "  " + std::string(row.name);
  if (!row.value.empty()) head += " " + std::string(row.value);
  std::string line = HelpLine(head, HelpText(row));
  std::replace(line.begin(), line.end(), kUnbroken, ' ');
  return line;
}

std::string OptionLines(Tool tools) {
  std::string out;
  for (const OptionDef& row : kOptions)
    if (row.tools & tools) out += OptionLine(row);
  std::string operands;
  for (const ToolDef& t : kTools) {
    if (!(t.tool & tools) || t.operands_name.empty()) continue;
    const std::string line = HelpLine("  " + std::string(t.operands_name),
                                      Replaced(std::string(t.operands_help), "{variant_max}",
                                               std::to_string(kVariantMax)));
    if (operands.find(line) == std::string::npos) operands += line;
  }
  return out + operands;
}

}  // namespace divebomb
