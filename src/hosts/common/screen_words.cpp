// Screen words from the text screen's windows or from the program's notes on a
// graphics screen, with the news worked out against the last reading.
#include "hosts/common/screen_words.h"

#include "hosts/common/text_screen_reader.h"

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

// A window's lines as one paragraph: a word broken at a line's end ("сбро-")
// is joined again.
std::string Paragraph(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) {
    const size_t n = out.size();
    if (n >= 2 && out[n - 1] == '-' && out[n - 2] != ' ')
      out.pop_back();
    else if (!out.empty())
      out += ' ';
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
// grew at its end (a digit typed) gives only what it gained.
std::string Changes(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  std::vector<std::string> news;
  for (size_t i = 0; i < now.size(); ++i) {
    const std::string* old = i < before.size() ? &before[i] : nullptr;
    if (old && *old == now[i]) continue;
    if (old && !old->empty() && now[i].size() > old->size() && now[i].compare(0, old->size(), *old) == 0)
      news.push_back(Trimmed(now[i].substr(old->size())));
    else
      news.push_back(now[i]);
  }
  return Join(news, "\n");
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
  const bool changed = !read_ || words_.whole != before;
  read_ = true;
  return changed;
}

void ScreenDescriber::ReadText(const Machine& m) {
  const TextScreenParts screen = ReadTextScreen(m);
  std::string layout = "text";
  std::string selected;
  std::vector<std::string> parts;
  for (const TextWindow& w : screen.windows) {
    layout += "|" + std::to_string(w.left) + "," + std::to_string(w.top) + "," +
              std::to_string(w.right) + "," + std::to_string(w.bottom) + " " + w.title;
    if (w.selected >= 0) {
      // A window with a highlighted line is a menu: its choice and the status
      // line come first, then its entries as a list.
      selected = w.lines[size_t(w.selected)];
      parts.insert(parts.begin(), {selected, screen.status});
      parts.push_back(Titled(w.title, Join(w.lines, ", ")));
    } else if (w.framed) {
      parts.push_back(Titled(w.title, Paragraph(w.lines)));
    } else {
      for (const std::string& l : w.lines) parts.push_back(l);
    }
    if (!w.footer.empty()) parts.push_back(w.footer);
  }
  std::vector<std::string> kept;
  for (std::string& p : parts)
    if (!p.empty()) kept.push_back(std::move(p));

  words_.urgent = false;
  if (layout != layout_ || !read_)
    words_.news = Join(kept, "\n");
  else if (selected != selected_)
    words_.news = Join({selected, screen.status}, "\n");
  else
    words_.news = Changes(parts_, kept);
  words_.whole = Join(kept, "\n");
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
  layout_ = "graphics";
  selected_.clear();
  parts_ = std::move(lines);
}

}  // namespace pc
