// Code page 866 tables: Cyrillic, box drawing and the IBM glyphs of the codes
// below 32, which the display shows as pictures (arrows, triangles, faces).
#include "pc/cp866.h"

#include <array>

namespace pc {
namespace {

// Unicode of codes 128-255.
constexpr std::array<uint16_t, 128> kHigh = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

// Screen glyphs of codes 0-31 (0 shows as a blank) and 127.
constexpr std::array<uint16_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr uint16_t kHouse = 0x2302;

// Three bytes are the longest form needed, as the tables hold 16-bit values. 0x0416 takes the
// middle branch: 0xC0 | 0x10 and 0x80 | 0x16 give the bytes D0 96.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

int Cp866Of(uint32_t cp) {
  // Codes below 128 map to themselves, control codes included, so a line feed stays 10 and is not
  // looked up among the pictures.
  if (cp < 0x80) return int(cp);
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == cp) return 128 + i;
  // Starts at 1 because code 0 shows as a space, which has already been returned as 32. The
  // paragraph sign 0x00B6, absent from kHigh, is found here as code 20.
  for (int i = 1; i < 32; ++i)
    if (kLow[i] == cp) return i;
  if (cp == kHouse) return 127;
  return -1;
}

std::string Cp866(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    uint32_t cp = b;
    int len = 1;
    // The lead byte tells the length, tested from the longest form down; the mask leaves only its
    // payload bits.
    if (b >= 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else if (b >= 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if (b >= 0xC0) {
      len = 2;
      cp = b & 0x1F;
    }
    // A continuation byte (0x80 to 0xBF) cannot begin a character, and the whole sequence must fit
    // in what is left of the text, so the loop below never reads past the end.
    bool valid = (b < 0x80 || b >= 0xC0) && i + size_t(len) <= s.size();
    for (int k = 1; valid && k < len; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + size_t(k)]);
      valid = (cont & 0xC0) == 0x80;
      // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x10 << 6 | 0x16 =
      // 0x0416, which is byte 134 in the code page.
      cp = (cp << 6) | (cont & 0x3F);
    }
    if (!valid) {  // a broken sequence stands for one unknown character
      // Skipping the continuation bytes that follow keeps one broken character from giving several
      // marks: E2 96 followed by "A" comes out as "?A".
      out += '?';
      ++i;
      while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
      continue;
    }
    i += size_t(len);
    const int c = Cp866Of(cp);
    out += c < 0 ? '?' : char(c);
  }
  return out;
}

// Control codes come out as their screen pictures, so code 10 gives 0x25D9 and not a line feed. A
// caller that wants line ends kept must catch them first, as ToUtf8 does.
std::string Utf8Of(uint8_t c) {
  std::string out;
  if (c >= 128)
    AppendUtf8(out, kHigh[c - 128]);
  else if (c < 32)
    AppendUtf8(out, kLow[c]);
  else if (c == 127)
    AppendUtf8(out, kHouse);
  else
    out += char(c);
  return out;
}

std::string ToUtf8(std::string_view s) {
  std::string out;
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    // Line ends stay line ends when a console text is echoed.
    if (c == '\r' || c == '\n')
      out += ch;
    else
      out += Utf8Of(c);
  }
  return out;
}

}  // namespace pc
