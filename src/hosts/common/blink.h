// What blinks on the text screen and when: the VGA's 70 Hz frame counter, the
// cursor's shape and visibility, and the phases of blinking characters and cursor.
#pragma once

#include <cstdint>

#include "pc/text_state.h"

namespace pc {

constexpr int kVgaFrameHz = 70;
constexpr int kCursorBlinkFrames = 8;  // the cursor shows 8 frames, then hides 8
constexpr int kCharBlinkFrames = 16;   // blinking characters show 16, then hide 16

struct BlinkPhase {
  bool chars_on = true;   // blinking characters visible
  bool cursor_on = true;  // cursor visible
};

// Blink phases at a time in milliseconds.
BlinkPhase BlinkAt(uint64_t ms);
// The first millisecond after `ms` at which a blink of `frames` frames changes.
uint64_t NextBlinkChangeMs(uint64_t ms, int frames);

// The cursor as the monitor shows it: visible or not, and its scan lines in the
// 16-line cell.
struct CursorShape {
  bool visible = false;
  int first_line = 0, last_line = 0;
};
CursorShape CursorOf(const TextState& t);


}  // namespace pc
