// Windows, frames and fills on the text screen.
#include "textui/text_window.h"

#include <string>

#include "pc/colors.h"
#include "pc/console.h"
#include "pc/machine.h"
#include "textui/cursor.h"

namespace divebomb {

using namespace pc;

// Each row is indexed by the style number, so DrawFrame's check for 0 to 2 must change with the
// number of rows here.
const std::array<std::array<uint8_t, 6>, 3> FrameChars = {{
    {201, 205, 187, 186, 200, 188},
    {218, 196, 191, 179, 192, 217},
    {32, 32, 32, 32, 32, 32},
}};

namespace {

// A count of zero or less writes nothing, so the conversion to size_t never sees a negative
// number.
void Put(uint8_t ch, int times = 1) {
  if (times > 0) write(std::string(size_t(times), char(ch)));
}

}  // namespace

// Corners are 1-based and inclusive. A box that is off the screen, inverted or less than two cells
// wide or high draws nothing, and so does an unknown style.
void DrawFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int8_t style) {
  const int cx = wherex(), cy = wherey();
  if (x1 < 1 || x2 <= x1 || y1 < 1 || y2 <= y1 || x2 > 80 || y2 > 25) return;
  if (style < 0 || style > 2) return;
  const auto& c = FrameChars[size_t(style)];
  gotoxy(x1, y1);
  Put(c[0]);
  // The corners take x1 and x2, which leaves x2 - x1 - 1 cells between them: 9 for columns 10 to
  // 20.
  Put(c[1], x2 - x1 - 1);
  Put(c[2]);
  for (int y = y1 + 1; y <= y2 - 1; ++y) {
    gotoxy(x1, y);
    Put(c[3]);
    gotoxy(x2, y);
    Put(c[3]);
  }
  gotoxy(x1, y2);
  Put(c[4]);
  Put(c[1], x2 - x1 - 1);
  // The last corner goes in without moving the cursor, so a frame round the
  // whole screen does not scroll it.
  PutCharNoAdvance(0, c[5]);
  gotoxy(cx, cy);
}

void OpenWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t background) {
  HideCursor();
  const uint8_t saved = textattr();
  textbackground(background);
  textcolor(WHITE);
  window(x1, y1, x2, y2);
  // FillWindow takes its area from the console window and its colours from the argument, so both
  // are set before this call.
  FillWindow(32, textattr());
  // The frame and shadow use screen coordinates, and the shadow lies outside the box, so the
  // full-screen window must be back first.
  window(1, 1, 80, 25);
  DrawFrame(x1, y1, x2, y2, 0);
  textcolor(BLACK);
  textbackground(LIGHTGRAY);
  for (int y = y1 + 1; y <= y2 + 1; ++y) {
    gotoxy(x2 + 1, y);
    Put(176, 2);
  }
  // With x1 = 10 and x2 = 20 this fills columns 12 to 20; the loop above has already put columns
  // 21 and 22 on this row.
  gotoxy(x1 + 2, y2 + 1);
  Put(176, x2 - x1 - 1);
  settextattr(saved);
  ShowCursor();
}

void FillWindow(uint8_t ch, uint8_t attr) {
  Machine& m = machine();
  const ConsoleState& c = m.console;
  for (int row = c.win_top; row <= c.win_bottom; ++row)
    for (int col = c.win_left; col <= c.win_right; ++col) {
      // The window's bounds count from 1, the video memory's cells from 0.
      m.Char(col - 1, row - 1) = ch;
      m.Attr(col - 1, row - 1) = attr;
    }
  m.Touch();
}

}  // namespace divebomb
