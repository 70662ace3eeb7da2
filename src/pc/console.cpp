// The text console on the emulated text screen: a window with a cursor, output
// that wraps and scrolls, the BIOS keyboard buffer, speaker, pauses, random.
#include "pc/console.h"

#include <string>

#include "pc/keys.h"
#include "pc/machine.h"

namespace pc {
namespace {

// Input clock of the PC's timer chip; the speaker's tone is this rate divided by a 16-bit divisor.
constexpr uint32_t kTimerHz = 1193182;

ConsoleState& Con() { return machine().console; }

// Window bounds count from 1 and include both edges, while screen cells count from 0, hence the -
// 1 on each bound. Rows are copied from the top down, so each is read before it is overwritten.
void ScrollUp() {
  Machine& m = machine();
  const ConsoleState& c = m.console;
  for (int row = c.win_top - 1; row < c.win_bottom - 1; ++row)
    for (int col = c.win_left - 1; col < c.win_right; ++col) {
      m.Char(col, row) = m.Char(col, row + 1);
      m.Attr(col, row) = m.Attr(col, row + 1);
    }
  for (int col = c.win_left - 1; col < c.win_right; ++col) {
    m.Char(col, c.win_bottom - 1) = ' ';
    m.Attr(col, c.win_bottom - 1) = c.attr;
  }
}

void LineFeed() {
  Machine& m = machine();
  // cursor_row + 1 is the row counted from 1. On the window's last row the text scrolls and the
  // cursor stays.
  if (m.text.cursor_row + 1 >= m.console.win_bottom)
    ScrollUp();
  else
    ++m.text.cursor_row;
}

void PutChar(uint8_t ch) {
  Machine& m = machine();
  TextState& t = m.text;
  const ConsoleState& c = m.console;
  switch (ch) {
    case kCharBell:  // the console stays silent
      return;
    case kCharBackspace:
      // Backspace only moves the cursor: it erases nothing and stops at the window's left edge.
      if (t.cursor_col > c.win_left - 1) --t.cursor_col;
      return;
    case kCharLineFeed:
      LineFeed();
      return;
    case kCharEnter:  // carriage return
      t.cursor_col = c.win_left - 1;
      return;
    default:
      break;
  }
  m.Char(t.cursor_col, t.cursor_row) = ch;
  m.Attr(t.cursor_col, t.cursor_row) = c.attr;
  // The wrap comes at once, not with the next character, so filling the bottom right cell of the
  // window scrolls it.
  if (++t.cursor_col > c.win_right - 1) {
    t.cursor_col = c.win_left - 1;
    LineFeed();
  }
}

}  // namespace

void textmode(int /*mode*/) {
  Machine& m = machine();
  m.SetTextMode();
  m.console = ConsoleState{};
  m.console.attr = m.console.start_attr;
}

void window(int x1, int y1, int x2, int y2) {
  // Bad bounds leave the old window and cursor untouched.
  if (x1 < 1 || y1 < 1 || x2 > kTextCols || y2 > kTextRows || x1 > x2 || y1 > y2) return;
  Machine& m = machine();
  m.console.win_left = x1;
  m.console.win_top = y1;
  m.console.win_right = x2;
  m.console.win_bottom = y2;
  m.text.cursor_col = x1 - 1;
  m.text.cursor_row = y1 - 1;
  m.Touch();
}

void gotoxy(int x, int y) {
  Machine& m = machine();
  const ConsoleState& c = m.console;
  // Coordinates are relative to the window: with win_left 10, x = 1 gives column 9, and wherex()
  // turns that back into 9 - 10 + 2 = 1.
  const int col = c.win_left - 1 + x - 1;
  const int row = c.win_top - 1 + y - 1;
  if (x < 1 || y < 1 || col > c.win_right - 1 || row > c.win_bottom - 1) return;
  m.text.cursor_col = col;
  m.text.cursor_row = row;
  m.Touch();
}

int wherex() { return machine().text.cursor_col - Con().win_left + 2; }
int wherey() { return machine().text.cursor_row - Con().win_top + 2; }

void clrscr() {
  Machine& m = machine();
  const ConsoleState& c = m.console;
  for (int row = c.win_top - 1; row < c.win_bottom; ++row)
    for (int col = c.win_left - 1; col < c.win_right; ++col) {
      m.Char(col, row) = ' ';
      m.Attr(col, row) = c.attr;
    }
  m.text.cursor_col = c.win_left - 1;
  m.text.cursor_row = c.win_top - 1;
  m.Touch();
}

void clreol() {
  Machine& m = machine();
  for (int col = m.text.cursor_col; col < m.console.win_right; ++col) {
    m.Char(col, m.text.cursor_row) = ' ';
    m.Attr(col, m.text.cursor_row) = m.console.attr;
  }
  m.Touch();
}

void textcolor(int color) {
  uint8_t& a = Con().attr;
  // Keeps the background bits and sets blink afresh each time: 142 (YELLOW + BLINK) gives colour
  // 14 blinking, and a later colour below 16 stops the blinking.
  a = uint8_t((a & 0x70) | (color & 0x0F) | (color >= 16 ? kBlinkBit : 0));
}

void textbackground(int color) {
  uint8_t& a = Con().attr;
  // The background has three bits, as the top bit of the attribute is left alone; colour 9
  // therefore comes out as 1.
  a = uint8_t((a & 0x8F) | ((color & 7) << 4));
}

uint8_t textattr() { return Con().attr; }
void settextattr(uint8_t attr) { Con().attr = attr; }

void write(std::string_view s) {
  Machine& m = machine();
  for (char ch : s) PutChar(static_cast<uint8_t>(ch));
  m.Touch();
  // The host gets the text as code page bytes, and only while no display is open.
  if (!m.display_open) m.host().ConsoleEcho(s);
}

void write(long value, int width) {
  std::string s = std::to_string(value);
  if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), ' ');
  write(s);
}

void writeln(std::string_view s) {
  write(s);
  write("\r\n");
}

bool PushKey(uint8_t ch, uint8_t scan) {
  KeyboardState& k = machine().keyboard;
  if (k.count >= KeyboardState::kCapacity) return false;
  // The buffer is a ring, and its first free slot lies count places after head. The scan code goes
  // into the high byte and the character into the low one.
  k.keys[(k.head + k.count) % KeyboardState::kCapacity] = uint16_t(scan << 8 | ch);
  ++k.count;
  return true;
}

bool keypressed() {
  Machine& m = machine();
  m.host().PollKeys(m);
  // The second half of an extended key counts as a key, so a loop on keypressed() does not leave
  // it behind.
  if (m.keyboard.count > 0 || m.keyboard.scan_pending) return true;
  m.host().Idle(m);
  return false;
}

uint8_t readkey() {
  Machine& m = machine();
  KeyboardState& k = m.keyboard;
  m.host().PollKeys(m);
  // A key without a character takes two calls: 0 first, then its scan code. Up arrow, stored as
  // 0x4800, gives 0 and then 0x48. The pending half goes out before the buffer is looked at, so no
  // other key can come between.
  if (k.scan_pending) {
    k.scan_pending = false;
    return k.pending_scan;
  }
  while (k.count == 0) {
    m.host().WaitForInput(m);
    m.host().PollKeys(m);
  }
  const uint16_t key = k.keys[k.head];
  k.head = (k.head + 1) % KeyboardState::kCapacity;
  --k.count;
  const auto ch = uint8_t(key & 0xFF);
  if (ch == 0) {
    k.scan_pending = true;
    k.pending_scan = uint8_t(key >> 8);
  }
  return ch;
}

void sound(uint32_t hz) {
  // The timer cannot divide below 18 Hz: such a request leaves the speaker alone.
  if (hz <= 18) return;
  Machine& m = machine();
  const auto divisor = uint16_t(kTimerHz / hz);
  if (m.speaker.hz == hz) return;
  m.speaker.hz = hz;
  m.speaker.divisor = divisor;
  // The host also gets the pitch the timer can really make: 1000 Hz gives divisor 1193 and about
  // 1000.15 Hz.
  m.host().Speaker(hz, double(kTimerHz) / divisor);
}

void nosound() {
  Machine& m = machine();
  if (m.speaker.hz == 0) return;
  m.speaker.hz = 0;
  m.host().Speaker(0, 0.0);
}

void delay(uint32_t ms) {
  Machine& m = machine();
  m.host().Delay(m, ms);
}

void randomize() {
  Machine& m = machine();
  // SplitMix64 of the time of day gives a well-mixed, never-zero seed.
  uint64_t z = uint64_t(m.host().TimeOfDayMs()) + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // A zero state would stay zero through each shift and xor in random(), which would then never
  // leave its loop's first value.
  m.rng = z ? z : 1;
}

int random(int n) {
  if (n <= 0) return 0;
  uint64_t& s = machine().rng;
  // The limit is a multiple of n, and draws at or above it are thrown away, so the remainder does
  // not favour small numbers. For n = 10 the five values from the limit up to UINT64_MAX - 1, and
  // UINT64_MAX itself, are drawn again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % uint64_t(n);
  for (;;) {
    // xorshift64*
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    const uint64_t r = s * 0x2545F4914F6CDD1DULL;
    if (r < limit) return int(r % uint64_t(n));
  }
}

}  // namespace pc
