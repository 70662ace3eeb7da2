// The answer field: digit entry with Backspace, range check on Enter and the
// error beep, which sounds whatever the sound switch says.
#include "textui/answer_field.h"

#include <string>

#include "pc/console.h"
#include "pc/keys.h"
#include "pc/screen_note.h"
#include "textui/words.h"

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

// The refusal in words for screen readers: the screen itself does not change.
void SayRange(int min, int max) {
  // TRANSLATORS: for screen readers: Enter on a number out of range (or on
  // nothing); %s are the lowest and highest number taken. No room limit.
  pc::AddToDescription(Fill(lang::Tr(N_("Не принято: нужно число от %s до %s.")),
                            {std::to_string(min), std::to_string(max)}),
                       true);
}

// The typed digits as a number; -1 for the empty text. Four digits at most,
// so the value stays within 0 to 9999.
int ValueOf(const std::string& digits) {
  if (digits.empty()) return -1;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The digit entry of both fields: the value of an accepted Enter; nothing for
// Esc, or for an Enter on the empty field when empty_ends.
std::optional<int> ReadDigits(int min, int max, bool empty_ends) {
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
      if (value >= min && value <= max) return value;
      if (value < 0 && empty_ends) return std::nullopt;
      SayRange(min, max);
      Beep();
    } else if (ch == kCharEsc) {
      return std::nullopt;
    }
  }
}

}  // namespace

void ReadAnswer(int16_t& result, int16_t min, int16_t max) {
  // min is at least 1, so 0 stays Esc's.
  result = int16_t(ReadDigits(min < 1 ? 1 : min, max, false).value_or(0));
}

std::optional<int> ReadNumber(int max) { return ReadDigits(0, max, true); }

}  // namespace divebomb
