// The video BIOS services the program calls (interrupt 10h): cursor type, write
// a character only, load user glyphs into the text font, set a palette register.
#pragma once

#include <cstdint>

namespace pc {

// Function 01h: cursor start and end scan lines; bit 5 of start hides it.
void int10_setcursortype(uint8_t start, uint8_t end);
// Function 0Ah: write a character `count` times from the cursor, attributes and
// cursor unchanged.
void int10_writechar(uint8_t page, uint8_t ch, uint16_t count);
// Function 11h/00h: load `count` glyphs of `bytes_per_char` scan lines from
// `table` into font block `block`, starting at character `first`.
void int10_loadfont(const uint8_t* table, uint16_t count, uint16_t first,
                    uint8_t bytes_per_char, uint8_t block);
// Function 10h/00h: palette register `reg` (0-15) gets the 6-bit value.
void int10_setpalette(uint8_t reg, uint8_t value);

}  // namespace pc
