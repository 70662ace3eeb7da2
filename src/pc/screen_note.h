// Words for what the screen shows, given by the program for hosts that read the
// screen aloud: a picture says nothing to a screen reader, its description does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// One line of a graphics screen's description (UTF-8: it is read aloud, not
// shown, and needs signs that code page 866 lacks, such as ² and α).
struct NoteLine {
  std::string utf8;
  bool urgent = false;  // news to announce at once (the outcome of a flight)
};

// What the program has said about the screen. A mode set starts a new screen
// and clears the lines; a text mode set also forgets the glyph names (the font
// is reset with it).
struct ScreenNotes {
  std::vector<NoteLine> lines;
  uint64_t serial = 0;  // bumped by every change of the lines
  uint64_t added = 0;   // lines added ever, cleared or not: the last (added - n) are new to a reader at n
  // Characters whose glyph the program redrew, with what they now show (UTF-8).
  std::vector<std::pair<uint8_t, std::string>> glyph_names;
};

// Replaces the description of the graphics screen with one line.
void DescribeScreen(std::string_view utf8);
// Adds a line: something that has happened on the screen.
void AddToDescription(std::string_view utf8, bool urgent = false);
// Character code now shows what utf8 names (after a font load of its glyph).
void NameGlyph(uint8_t code, std::string_view utf8);

}  // namespace pc
