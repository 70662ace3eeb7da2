// Cursor shape and the page write through the video BIOS.
#include "textui/cursor.h"

#include "pc/text_state.h"
#include "pc/video_bios.h"

namespace divebomb {

// Bit 5 of the start line switches the cursor off.
void HideCursor() { pc::int10_setcursortype(pc::kCursorOffBit, 0); }
// The usual underline cursor: scan lines 6 and 7.
void ShowCursor() { pc::int10_setcursortype(6, 7); }
void PutCharNoAdvance(uint8_t page, uint8_t ch) { pc::int10_writechar(page, ch, 1); }

}  // namespace divebomb
