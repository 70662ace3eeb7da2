// Reading the text screen by region: a double frame whose corners and sides are
// all in place is a window on top; its inside, borders and highlight are read.
#include "hosts/common/text_screen_reader.h"

#include <algorithm>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace pc {
namespace {

constexpr uint8_t kTopLeft = 0xC9, kTopRight = 0xBB, kBottomLeft = 0xC8, kBottomRight = 0xBC;
constexpr uint8_t kSide = 0xBA;

struct Cells {
  const Machine& m;
  uint8_t ch(int c, int r) const { return m.text.vram[size_t((r * kTextCols + c) * 2)]; }
  uint8_t attr(int c, int r) const { return m.text.vram[size_t((r * kTextCols + c) * 2 + 1)]; }
};

// Box drawing, shades and the menu's pointer triangles say nothing aloud.
// A cell is what it shows in the code page the adapter has loaded (read as
// code page 866, a German screen would say "VorfБhrung"); code page 850's
// capitals among the box drawing codes (À, Ê) are letters, not lines.
bool Silent(uint8_t c) {
  if (c == 0 || c == 16 || c == 17) return true;
  const std::string shown = Utf8Of(c, ActiveCodePage());
  size_t i = 0;
  const std::optional<char32_t> u = NextCodePoint(shown, i);
  return u && *u >= 0x2500 && *u <= 0x259F;  // box drawing, block elements
}

std::string Utf8Cell(const Machine& m, uint8_t c) {
  for (const auto& [code, name] : m.notes.glyph_names)
    if (code == c) return name;
  return Utf8Of(c, ActiveCodePage());
}

// "М Е Н Ю" → "МЕНЮ": single letters with single blanks between them.
std::string JoinSpelt(const std::string& s) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    parts.push_back(s.substr(i, j - i));
    i = j + 1;
  }
  if (parts.size() < 3) return s;
  std::string joined;
  for (const std::string& p : parts) {
    const auto lead = static_cast<unsigned char>(p.empty() ? 0 : p[0]);
    const size_t letter = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    if (p.size() != letter) return s;
    joined += p;
  }
  return joined;
}

// Cells c0..c1 of row r as words: silent cells are blanks, blanks collapse.
std::string Words(const Cells& cells, int r, int c0, int c1) {
  std::string out;
  bool blank = false;
  for (int c = c0; c <= c1; ++c) {
    const uint8_t ch = cells.ch(c, r);
    if (ch == ' ' || Silent(ch)) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += Utf8Cell(cells.m, ch);
  }
  return JoinSpelt(out);
}

bool FindWindow(const Cells& cells, int left, int top, TextWindow* w) {
  int right = left + 1;
  while (right < kTextCols && cells.ch(right, top) != kTopRight) ++right;
  if (right >= kTextCols) return false;
  int bottom = top + 1;
  while (bottom < kTextRows && cells.ch(left, bottom) == kSide) ++bottom;
  if (bottom >= kTextRows || cells.ch(left, bottom) != kBottomLeft) return false;
  if (cells.ch(right, bottom) != kBottomRight) return false;
  for (int r = top + 1; r < bottom; ++r)
    if (cells.ch(right, r) != kSide) return false;
  for (int c = left + 1; c < right; ++c)
    if (cells.ch(c, bottom) == kTopLeft || cells.ch(c, top) == kTopLeft) return false;
  *w = TextWindow{left, top, right, bottom, Words(cells, top, left + 1, right - 1), {},
                  Words(cells, bottom, left + 1, right - 1), -1, true, {}};
  return true;
}

// A line whose background differs from the frame's over most of its width.
bool Highlighted(const Cells& cells, const TextWindow& w, int r) {
  const int frame_bg = cells.attr(w.left, r) >> 4 & 7;
  int differ = 0;
  for (int c = w.left + 1; c < w.right; ++c) differ += (cells.attr(c, r) >> 4 & 7) != frame_bg;
  return 2 * differ > w.right - w.left - 1;
}

bool Blank(uint8_t ch) { return ch == ' ' || Silent(ch); }

void ReadInside(const Cells& cells, TextWindow* w) {
  for (int r = w->top + 1; r < w->bottom; ++r) {
    std::string line = Words(cells, r, w->left + 1, w->right - 1);
    if (line.empty()) continue;
    if (w->selected < 0 && Highlighted(cells, *w, r)) w->selected = int(w->lines.size());
    w->lines.push_back(std::move(line));
    int first = w->left + 1;
    while (Blank(cells.ch(first, r))) ++first;
    w->indent.push_back(first - (w->left + 1));
  }
}

// Blank cells that set two texts of one row apart (a table's columns are
// closer: "v =   290 м/с").
constexpr int kGapCells = 8;

// Row r of a screen without windows: its texts apart, the one flush with the
// right edge first.
std::vector<std::string> RowTexts(const Cells& cells, int r) {
  std::vector<std::string> texts;
  bool right_label = false;
  for (int c = 0; c < kTextCols;) {
    while (c < kTextCols && Blank(cells.ch(c, r))) ++c;
    if (c == kTextCols) break;
    int end = c, gap = 0;
    for (int i = c; i < kTextCols && gap < kGapCells; ++i) {
      if (Blank(cells.ch(i, r))) {
        ++gap;
      } else {
        gap = 0;
        end = i;
      }
    }
    std::string text = Words(cells, r, c, end);
    if (!text.empty()) {
      right_label = end == kTextCols - 1 && !texts.empty();
      texts.push_back(std::move(text));
    }
    c = end + 1;
  }
  if (right_label) std::rotate(texts.begin(), texts.end() - 1, texts.end());
  return texts;
}

bool Covers(const TextWindow& w, int r) { return r >= w.top && r <= w.bottom; }

}  // namespace

TextScreenParts ReadTextScreen(const Machine& m) {
  const Cells cells{m};
  TextScreenParts parts;
  for (int r = 0; r < kTextRows; ++r)
    for (int c = 0; c < kTextCols; ++c) {
      TextWindow w;
      if (cells.ch(c, r) == kTopLeft && FindWindow(cells, c, r, &w)) {
        ReadInside(cells, &w);
        parts.windows.push_back(std::move(w));
      }
    }
  if (parts.windows.empty()) {
    TextWindow whole{0, 0, kTextCols - 1, kTextRows - 1, {}, {}, {}, -1, false, {}};
    for (int r = 0; r < kTextRows; ++r)
      for (std::string& text : RowTexts(cells, r)) {
        whole.lines.push_back(std::move(text));
      }
    if (!whole.lines.empty()) parts.windows.push_back(std::move(whole));
    return parts;
  }
  const int last = kTextRows - 1;
  bool covered = false;
  for (const TextWindow& w : parts.windows) covered |= Covers(w, last);
  if (!covered) parts.status = Words(cells, last, 0, kTextCols - 1);
  return parts;
}

}  // namespace pc
