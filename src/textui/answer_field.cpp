// The answer field: digit entry with Backspace, range check on Enter and the
// error beep, which sounds whatever the sound switch says.
#include "textui/answer_field.h"

#include <string>

#include "pc/console.h"
#include "pc/keys.h"

namespace divebomb {

using namespace pc;

namespace {

constexpr size_t kMaxDigits = 4;

// The refusal of an Enter: the only sign the pupil gets, so it ignores SoundOn.
void Beep() {
  sound(800);
  delay(200);
  nosound();
}

// The typed digits as a number; -1 for the empty text. Four digits at most,
// so the value stays within 0 to 9999.
int ValueOf(const std::string& digits) {
  if (digits.empty()) return -1;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

void ReadAnswer(int16_t& result, int16_t min, int16_t max) {
  const int x0 = wherex(), y0 = wherey();
  std::string digits;
  for (;;) {
    const uint8_t ch = readkey();
    if (ch == 0) {
      readkey();  // the scan code of an arrow or function key: nothing to do
    } else if (ch >= '0' && ch <= '9') {
      if (digits.size() < kMaxDigits) {
        digits += char(ch);
        gotoxy(x0, y0);
        write(digits);
      }
    } else if (ch == kCharBackspace) {
      if (!digits.empty()) {
        // Blank the last digit on the screen, then show the shorter text, which
        // leaves the cursor just after it.
        gotoxy(x0 + int(digits.size()) - 1, y0);
        write(" ");
        digits.pop_back();
        gotoxy(x0, y0);
        write(digits);
      }
    } else if (ch == kCharEnter) {
      const int value = ValueOf(digits);
      if (value >= min && value <= max && value > 0) {  // 0 stands for Esc
        result = int16_t(value);
        return;
      }
      Beep();
    } else if (ch == kCharEsc) {
      result = 0;
      return;
    }
  }
}

}  // namespace divebomb
