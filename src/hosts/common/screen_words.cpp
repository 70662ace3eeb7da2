// Screen words from the text screen's windows or from the program's notes on a
// graphics screen, with the news worked out against the last reading.
#include "hosts/common/screen_words.h"

#include <algorithm>

#include "hosts/common/text_screen_reader.h"
#include "lang/catalog.h"

namespace pc {
namespace {

std::string Join(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

bool EndsSentence(const std::string& text) {
  return !text.empty() && std::string_view(".!?:").find(text.back()) != std::string_view::npos;
}

// A window's lines as paragraphs, a line each. A line continues the one above
// when that one ends no sentence and both stand at the text's left edge (the
// one above may be a paragraph's first line, indented by a blank); a word
// broken at a line's end ("сбро-") is joined again. Lines set in from the
// edge each their own way (a list of keys, a centred version) stay apart.
std::string Paragraph(const TextWindow& w) {
  const int left = w.indent.empty() ? 0 : *std::min_element(w.indent.begin(), w.indent.end());
  const auto at = [&](size_t i) { return i < w.indent.size() ? w.indent[i] : left; };
  std::string out;
  for (size_t i = 0; i < w.lines.size(); ++i) {
    const std::string& l = w.lines[i];
    const size_t n = out.size();
    const bool wrapped = i > 0 && !EndsSentence(w.lines[i - 1]) && at(i) == left && at(i - 1) - left <= 1;
    if (n >= 2 && out[n - 1] == '-' && out[n - 2] != ' ' && wrapped)
      out.pop_back();
    else if (!out.empty())
      out += wrapped ? ' ' : '\n';
    out += l;
  }
  return out;
}

std::string Titled(const std::string& title, const std::string& text) {
  if (title.empty()) return text;
  return text.empty() ? title : title + ": " + text;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// What is new in now against before: parts that were not there; a part that
// grew at its end (a digit typed) gives only what it gained, one that lost
// its end (a Backspace) what it lost.
std::string Changes(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  std::vector<std::string> news;
  const auto starts = [](const std::string& s, const std::string& head) {
    return !head.empty() && s.size() > head.size() && s.compare(0, head.size(), head) == 0;
  };
  for (size_t i = 0; i < now.size(); ++i) {
    const std::string* old = i < before.size() ? &before[i] : nullptr;
    if (old && *old == now[i]) continue;
    if (old && starts(now[i], *old))
      news.push_back(Trimmed(now[i].substr(old->size())));
    else if (old && starts(*old, now[i]))
      // TRANSLATORS: for screen readers: what a Backspace removed from the
      // answer field; %s is that (a digit). No room limit.
      news.push_back(lang::Fill(lang::Tr(N_("Стёрто: %s")), {Trimmed(old->substr(now[i].size()))}));
    else
      news.push_back(now[i]);
  }
  return Join(news, "\n");
}

bool Has(const std::vector<std::string>& list, const std::string& s) {
  for (const std::string& x : list)
    if (x == s) return true;
  return false;
}

}  // namespace

bool ScreenDescriber::Update(const Machine& m) {
  // A key waiting to be read is about to change the screen: what it shows now
  // is on its way to the next screen.
  if (m.keyboard.count > 0 || m.keyboard.scan_pending) return false;
  if (read_ && m.generation == generation_ && m.notes.serial == serial_ && m.mode == mode_)
    return false;
  const std::string before = words_.whole;
  if (m.mode == VideoMode::Text)
    ReadText(m);
  else
    ReadNotes(m);
  generation_ = m.generation;
  serial_ = m.notes.serial;
  mode_ = m.mode;
  const bool changed = !read_ || words_.whole != before || !words_.news.empty();
  read_ = true;
  return changed;
}

void ScreenDescriber::ReadText(const Machine& m) {
  const TextScreenParts screen = ReadTextScreen(m);
  std::string layout = "text";
  std::string selected, where, entries;
  std::vector<std::string> parts;
  for (const TextWindow& w : screen.windows) {
    layout += "|" + std::to_string(w.left) + "," + std::to_string(w.top) + "," +
              std::to_string(w.right) + "," + std::to_string(w.bottom) + " " + w.title;
    if (w.selected >= 0) {
      // A window with a highlighted line is a menu: its choice and the status
      // line come first, then its entries as a list.
      selected = w.lines[size_t(w.selected)];
      parts.insert(parts.begin(), {selected, screen.status});
      entries = Titled(w.title, Join(w.lines, ", "));
      parts.push_back(entries);
      // TRANSLATORS: for screen readers: the place of the chosen menu entry
      // among the entries ("2 из 8"), said after its name. No room limit.
      const char* place = N_("%s из %s");
      where = selected + ", " +
              lang::Fill(lang::Tr(place), {std::to_string(w.selected + 1), std::to_string(w.lines.size())});
    } else if (w.framed) {
      parts.push_back(Titled(w.title, Paragraph(w)));
    } else {
      for (const std::string& l : w.lines) parts.push_back(l);
    }
    if (!w.footer.empty()) parts.push_back(w.footer);
  }
  std::vector<std::string> kept;
  for (std::string& p : parts)
    if (!p.empty()) kept.push_back(std::move(p));

  // The menu with no entry highlighted is on its way to the chosen entry's
  // screen: nothing new to say, the choice was said.
  if (layout == layout_ && selected.empty() && !selected_.empty()) {
    words_.news.clear();
    return;
  }
  words_.urgent = false;
  const bool menu = !selected.empty();
  if (menu && layout != layout_ && Has(menus_, layout))
    words_.news = Join({selected, screen.status}, "\n");  // back in a menu read before
  else if (layout != layout_ || !read_)
    words_.news = Join(kept, "\n");
  else if (selected != selected_)
    words_.news = Join({selected, screen.status}, "\n");
  else
    words_.news = Changes(parts_, kept);
  if (menu && !Has(menus_, layout)) menus_.push_back(layout);
  // The program's notes on a text screen, each said once.
  const size_t count = m.notes.lines.size();
  const size_t fresh = size_t(std::min<uint64_t>(m.notes.added - notes_added_, count));
  std::vector<std::string> asides{words_.news};
  for (size_t i = count - fresh; i < count; ++i) {
    asides.push_back(m.notes.lines[i].utf8);
    words_.urgent |= m.notes.lines[i].urgent;
  }
  notes_added_ = m.notes.added;
  words_.news = Join(asides, "\n");
  words_.whole = Join(kept, "\n");
  words_.where = menu ? Join({where, screen.status, entries}, "\n") : words_.whole;
  layout_ = std::move(layout);
  selected_ = std::move(selected);
  parts_ = std::move(kept);
}

void ScreenDescriber::ReadNotes(const Machine& m) {
  std::vector<std::string> lines;
  bool urgent = false;
  size_t common = 0;
  for (const NoteLine& l : m.notes.lines) lines.push_back(l.utf8);
  const bool same_screen = layout_ == "graphics";
  while (same_screen && common < parts_.size() && common < lines.size() &&
         parts_[common] == lines[common])
    ++common;
  const bool appended = same_screen && common == parts_.size();
  std::vector<std::string> news(lines.begin() + long(appended ? common : 0), lines.end());
  for (size_t i = appended ? common : 0; i < lines.size(); ++i) urgent |= m.notes.lines[i].urgent;
  words_.news = Join(news, "\n");
  words_.urgent = urgent;
  words_.whole = Join(lines, "\n");
  words_.where = words_.whole;
  notes_added_ = m.notes.added;
  layout_ = "graphics";
  selected_.clear();
  parts_ = std::move(lines);
}

}  // namespace pc
