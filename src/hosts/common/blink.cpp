// Blink timing from the 70 Hz frame counter, and the cursor's shape as the
// adapter draws it in a 16-line cell.
#include "hosts/common/blink.h"

namespace pc {

namespace {
uint64_t FrameAt(uint64_t ms) { return ms * kVgaFrameHz / 1000; }
}  // namespace

BlinkPhase BlinkAt(uint64_t ms) {
  const uint64_t frame = FrameAt(ms);
  return BlinkPhase{(frame / kCharBlinkFrames) % 2 == 0, (frame / kCursorBlinkFrames) % 2 == 0};
}

uint64_t NextBlinkChangeMs(uint64_t ms, int frames) {
  const uint64_t next_frame = (FrameAt(ms) / uint64_t(frames) + 1) * uint64_t(frames);
  return (next_frame * 1000 + kVgaFrameHz - 1) / kVgaFrameHz;  // the first ms of that frame
}

CursorShape CursorOf(const TextState& t) {
  const int start = t.cursor_start;
  const int end = t.cursor_end & 31;
  if ((start & kCursorOffBit) || start > end || t.cursor_col >= kTextCols ||
      t.cursor_row >= kTextRows || t.cursor_col < 0 || t.cursor_row < 0)
    return {};
  // The BIOS keeps a cursor shape given for 8-line cells (such as the usual
  // 6-7 underline) at the bottom of the 16-line cell: 6-7 shows as 13-14.
  const int shift = end < 8 ? 7 : 0;
  CursorShape c;
  c.visible = true;
  c.first_line = start + shift;
  c.last_line = end + shift < kCellLines ? end + shift : kCellLines - 1;
  return c;
}

}  // namespace pc
