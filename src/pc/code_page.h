// The PC's code pages (one table of Unicode code points each, in cp_NNN.cpp),
// the code page and font the adapter is set up for, and texts to and from bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Codes 0-127 are the same in every code page (ASCII, and the IBM screen
// glyphs of the control codes); a table gives the Unicode of codes 128-255.
struct CodePage {
  int number;  // 866
  std::array<uint16_t, 128> high;
};

// Code page 866, the lesson's own; the others are named where they are used.
extern const CodePage kCp866;
// Every code page the program has (generated from src/pc/cp_*.cpp), or null.
const CodePage* FindCodePage(int number);
// Gives codes of a code page other characters: "F0=00B0,F1=00B7" puts the
// degree sign at F0 and the middle dot at F1. False (and nothing changed)
// for a malformed change.
bool ChangeCodes(CodePage& cp, std::string_view changes);
// A code page with its changes, "1125,F0=00B0": false (and nothing changed)
// for a code page the program lacks or a malformed change.
bool CodePageOf(std::string_view entry, CodePage& out);

// The glyphs of one code page: 256 of 16 rows (text mode) and 256 of 8 rows
// (graphics text), one byte a row, the most significant bit leftmost.
struct Font {
  const unsigned char* rows16;
  const unsigned char* rows8;
};

// The code page the PC is set up for and the font of its glyphs, as DOS's
// country setting picks them: the adapter loads the font at every mode set.
// 866 with the default font until chosen otherwise.
void SelectCodePage(const CodePage& cp, const Font& font);
const CodePage& ActiveCodePage();
// The active font's glyphs of 16 or of 8 rows.
const unsigned char* ActiveFont(int rows);

// The byte of a Unicode code point in a code page (control codes are their
// screen glyphs: U+25BA is 16), or -1.
int CodeOf(uint32_t code_point, const CodePage& cp);
// UTF-8 text in a code page; a character it lacks (or a bad sequence) becomes '?'.
std::string Encode(std::string_view utf8, const CodePage& cp);
// One byte, or a text, of a code page as UTF-8 (line ends stay line ends).
std::string Utf8Of(uint8_t code, const CodePage& cp);
std::string ToUtf8(std::string_view bytes, const CodePage& cp);

}  // namespace pc
