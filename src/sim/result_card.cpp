// The result cards: the big word set by the inked columns of its letters at
// twice the 8x8 font's size, with a shadow, and the line at its plain size.
#include "sim/result_card.h"

#include <algorithm>
#include <string>

#include "pc/code_page.h"
#include "pc/colors.h"
#include "pc/graph.h"

namespace divebomb {

using enum pc::Color;

const CardStyle kWonCard = {GREEN, YELLOW, YELLOW, WHITE, YELLOW};
const CardStyle kLostCard = {RED, WHITE, WHITE, YELLOW};

namespace {

// The inked columns of a glyph of the 8x8 font; first > last for a blank.
struct Ink {
  int first = 8, last = -1;
};

Ink InkOf(unsigned char ch) {
  const unsigned char* font = pc::ActiveFont(8);
  Ink ink;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (font[ch * 8 + row] & (0x80 >> col)) {
        ink.first = std::min(ink.first, col);
        ink.last = std::max(ink.last, col);
      }
  return ink;
}

// Letters two pixels apart, so that a six-letter word fits the card.
constexpr int kBigGap = 2;

int BigAdvance(unsigned char ch) {
  const Ink ink = InkOf(ch);
  return ink.last < ink.first ? 8 : (ink.last - ink.first + 1) * 2;
}

void BigText(int x, int y, std::string_view word, int colour) {
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 2);
  pc::setcolor(colour);
  for (unsigned char ch : word) {
    const Ink ink = InkOf(ch);
    if (ink.last >= ink.first) pc::outtextxy(x - ink.first * 2, y, std::string(1, char(ch)));
    x += BigAdvance(ch) + kBigGap;
  }
}

void SmallText(int x, int y, std::string_view line, int colour) {
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::setcolor(colour);
  pc::outtextxy(x, y, line);
}

void Fill(int x1, int y1, int x2, int y2, int colour) {
  pc::setfillstyle(pc::SOLID_FILL, colour);
  pc::bar(x1, y1, x2, y2);
}

// Five-pointed star, 5 pixels across, with its top-left corner at (x, y).
void Star(int x, int y, int colour) {
  const char* rows[] = {"..#..", ".###.", "#####", ".###.", ".#.#."};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (rows[r][c] == '#') pc::putpixel(x + c, y + r, colour);
}

constexpr int kStarLeft = 6, kStarTop = 29;

}  // namespace

int CardWordWidth(std::string_view word) {
  int width = 0;
  for (unsigned char ch : word) width += BigAdvance(ch) + kBigGap;
  return std::max(0, width - kBigGap);
}

int CardLineWidth(std::string_view line) { return 8 * int(line.size()); }

void DrawResultCard(int x, int y, const CardStyle& s, std::string_view word, std::string_view line) {
  constexpr int w = kCardWidth, h = kCardHeight;
  Fill(x, y, x + w - 1, y + h - 1, BLACK);
  Fill(x + 1, y + 1, x + w - 2, y + h - 2, s.frame);
  Fill(x + 3, y + 3, x + w - 4, y + h - 4, s.background);
  const int bx = x + (w - CardWordWidth(word)) / 2;
  BigText(bx + 1, y + 8, word, BLACK);
  BigText(bx, y + 7, word, s.word);
  const int sx = x + (w - CardLineWidth(line)) / 2;
  SmallText(sx + 1, y + 29, line, BLACK);
  SmallText(sx, y + 28, line, s.line);
  if (s.star >= 0) {
    Star(x + kStarLeft, y + kStarTop, s.star);
    Star(x + w - 11, y + kStarTop, s.star);
  }
}

}  // namespace divebomb
