// The text console: window, cursor, colours, text output in code page 866 with
// wrapping and scrolling, keyboard, speaker, pauses and the random source.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/keys.h"

namespace pc {

void textmode(int mode);
void window(int x1, int y1, int x2, int y2);
void gotoxy(int x, int y);
int wherex();
int wherey();
void clrscr();
void clreol();
void textcolor(int color);
void textbackground(int color);
uint8_t textattr();
void settextattr(uint8_t attr);

// Text at the cursor in the current attribute; the cursor moves on. CR, LF, BS
// and BEL act as on a DOS console.
void write(std::string_view cp866);
// A whole number right-aligned in a field of `width` characters.
void write(long value, int width = 0);
void writeln(std::string_view cp866 = {});

bool keypressed();
uint8_t readkey();

void sound(uint32_t hz);
void nosound();
void delay(uint32_t ms);

void randomize();
int random(int n);

// Puts one key into the keyboard buffer as the BIOS does; false when full.
bool PushKey(uint8_t ch, uint8_t scan);

}  // namespace pc
