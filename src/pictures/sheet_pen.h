// The explanation sheet's pen: text with glyphs that code page 866 lacks,
// radicals, fractions, frames, thick and dashed lines, arrows, dimension marks.
#pragma once

#include <string_view>

namespace divebomb::sheet {

// Writes (or, with draw false, only measures) one line of UTF-8 text in
// characters of `size` times 8 pixels with its top at y; gives the x after it.
// "√[...]" sets its contents under a radical sign with a bar.
int Text(int x, int y, std::string_view s, int color, bool draw = true, int size = 1);
int TextWidth(std::string_view s, int size = 1);
// Whether every character of the text has a glyph: drawn by the pen or in the
// font of the active code page.
bool Writable(std::string_view s);
// A fraction with its bar at the height of the minus sign of a line at y;
// gives the x after it.
int Fraction(int x, int y, std::string_view top, std::string_view bottom, int color);
// A frame of 1-pixel lines.
void Frame(int x1, int y1, int x2, int y2, int color);

void ThickLine(int x1, int y1, int x2, int y2, int color);
void DashedLine(int x1, int y1, int x2, int y2, int color, int dash = 4, int gap = 3);
// An arrow head at (x, y) pointing along (dx, dy).
void ArrowHead(int x, int y, double dx, double dy, int color, double size = 9);
void Arrow(int x1, int y1, int x2, int y2, int color, bool thick = true);
// A measured distance: a line with heads at both ends.
void Dimension(int x1, int y1, int x2, int y2, int color);

}  // namespace divebomb::sheet
