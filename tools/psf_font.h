// PSF1 console fonts (console-data's .psf.gz) with their Unicode tables: the
// glyph of a character, for building the adapter's fonts and for checking them.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <string>
#include <vector>

namespace fonts {

struct PsfFont {
  unsigned rows = 0;                  // glyph height; every glyph is 8 wide
  std::vector<unsigned char> glyphs;  // 256 or 512 glyphs of `rows` bytes
  // The positions whose glyph shows a code point (from the font's table).
  std::multimap<char32_t, int> positions;
  int count() const { return rows ? int(glyphs.size() / rows) : 0; }
  const unsigned char* glyph(int position) const { return glyphs.data() + size_t(position) * rows; }
};

// Reads a gzipped or plain PSF1 font; false (with the reason in error) when
// the file is missing or not PSF1.
bool ReadPsf(const std::string& path, PsfFont& font, std::string& error);

// The position of the font's glyph for a code point: `prefer` when that
// glyph shows it, else the first that does, else -1.
int PositionOf(const PsfFont& font, char32_t code_point, int prefer);

}  // namespace fonts

namespace fonts {

// One place glyphs are taken from, written as FILE (its own Unicode table),
// FILE=MAP (the glyphs of FILE, in the order that the Unicode table of font
// MAP gives) or FILE@CP (in the order of code page CP), each optionally
// followed by ^CHARS: only for those characters (UTF-8).
struct GlyphSource {
  std::string name;  // as given: FILE=MAP or FILE@CP, with any ^CHARS
  PsfFont font;
  int code_page = 0;      // FILE@CP
  std::u32string only;    // ^CHARS; empty: every character
};

// Opens a source, its files looked for in `dir`.
bool OpenSource(const std::string& source_name, const std::string& dir, GlyphSource& source, std::string& error);
// The source's glyph of a code point (the one at `prefer` when that shows
// it), or null.
const unsigned char* GlyphOf(const GlyphSource& source, char32_t code_point, int prefer);

}  // namespace fonts
