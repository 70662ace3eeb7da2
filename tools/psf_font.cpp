// Reading PSF1 fonts: a 4-byte header (36 04, mode, height), the glyphs, and
// with mode bit 1 a table of UTF-16 code points for each glyph (FFFE starts a
// sequence, FFFF ends the glyph's entry).
#include "tools/psf_font.h"

#include <zlib.h>

#include <cstdlib>

#include "pc/code_page.h"
#include "pc/utf8.h"

namespace fonts {

bool ReadPsf(const std::string& path, PsfFont& font, std::string& error) {
  std::vector<unsigned char> d;
  // gzopen also passes uncompressed files through unchanged, so .psf and .psf.gz take the same
  // path.
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) {
    error = path + ": cannot be read";
    return false;
  }
  unsigned char buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) d.insert(d.end(), buf, buf + n);
  gzclose(f);
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04 || d[3] == 0) {
    error = path + ": not a PSF1 font";
    return false;
  }
  const unsigned mode = d[2], count = mode & 1 ? 512 : 256;
  font.rows = d[3];
  // With 256 glyphs of 16 rows, end is 4 + 256 * 16 = 4100: the size check needs that many bytes,
  // and the Unicode table starts there.
  const size_t end = 4 + size_t(count) * font.rows;
  if (d.size() < end) {
    error = path + ": cut short";
    return false;
  }
  font.glyphs.assign(d.begin() + 4, d.begin() + long(end));
  font.positions.clear();
  if (mode & 2) {
    int position = 0;
    bool in_sequence = false;
    // A table that stops early is no error: the glyphs it didn't reach just get no code points.
    // The position test keeps trailing bytes from naming glyphs past the last.
    for (size_t at = end; at + 1 < d.size() && position < int(count); at += 2) {
      const char32_t u = char32_t(d[at] | d[at + 1] << 8);
      if (u == 0xFFFF) {
        // A glyph without code points still has its FFFF, which keeps position in step with the
        // glyphs.
        ++position;
        in_sequence = false;
      } else if (u == 0xFFFE) {
        in_sequence = true;  // a sequence of combining characters: not a glyph of its own
      } else if (!in_sequence) {
        // Equal keys in a multimap keep their insertion order, and position only grows here, so
        // PositionOf's fallback is the lowest position.
        font.positions.emplace(u, position);
      }
    }
  }
  return true;
}

int PositionOf(const PsfFont& font, char32_t code_point, int prefer) {
  const auto [from, to] = font.positions.equal_range(code_point);
  for (auto it = from; it != to; ++it)
    if (it->second == prefer) return prefer;
  return from != to ? from->second : -1;
}

}  // namespace fonts

namespace fonts {

bool OpenSource(const std::string& source_name, const std::string& dir, GlyphSource& source, std::string& error) {
  source = GlyphSource{};
  source.name = source_name;
  std::string file = source_name;
  // The ^ part is cut off first, so CHARS may itself hold '=', '@' or another '^'.
  if (const size_t hat = file.find('^'); hat != std::string::npos) {
    const std::string chars = file.substr(hat + 1);
    for (size_t i = 0; i < chars.size();)
      if (const auto u = pc::NextCodePoint(chars, i)) source.only += *u;
    file.resize(hat);
  }
  std::string map;
  if (const size_t eq = file.find('='); eq != std::string::npos) {
    map = file.substr(eq + 1);
    file.resize(eq);
  } else if (const size_t at = file.find('@'); at != std::string::npos) {
    source.code_page = std::atoi(file.c_str() + at + 1);
    file.resize(at);
    // GlyphOf dereferences FindCodePage's result untested, so an unknown page has to be refused
    // here.
    if (!pc::FindCodePage(source.code_page)) {
      error = source_name + ": the program has no code page " + std::to_string(source.code_page);
      return false;
    }
  }
  if (!ReadPsf(dir + "/" + file, source.font, error)) return false;
  if (!map.empty()) {
    PsfFont order;
    if (!ReadPsf(dir + "/" + map, order, error)) return false;
    // Only MAP's positions are kept; they now index FILE's glyphs.
    source.font.positions = order.positions;
  }
  if (source.font.positions.empty() && !source.code_page) {
    error = source_name + ": the font has no Unicode table; name one (=MAP) or its code page (@CP)";
    return false;
  }
  return true;
}

// The pointer leads into source.font.glyphs, font.rows bytes long, and holds only while the source
// lives unchanged.
const unsigned char* GlyphOf(const GlyphSource& source, char32_t code_point, int prefer) {
  if (!source.only.empty() && source.only.find(code_point) == std::u32string::npos) return nullptr;
  int position = -1;
  if (source.code_page)
    position = pc::CodeOf(code_point, *pc::FindCodePage(source.code_page));
  else
    position = PositionOf(source.font, code_point, prefer);
  // A 512-glyph MAP can give position 300 for a FILE of 256 glyphs; that yields null.
  return position >= 0 && position < source.font.count() ? source.font.glyph(position) : nullptr;
}

}  // namespace fonts
