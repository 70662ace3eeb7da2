// The alpha glyph, loaded into font block 0 as character 242.
#include "textui/alpha_glyph.h"

#include "pc/screen_note.h"
#include "pc/video_bios.h"

namespace divebomb {

const std::array<uint8_t, pc::kCellLines> AlphaGlyph = {0x00, 0x00, 0x00, 0x00, 0x31, 0x4A, 0x84, 0x84,
                                            0x84, 0x84, 0x4D, 0x32, 0x00, 0x00, 0x00, 0x00};

void LoadAlphaGlyph() {
  pc::int10_loadfont(AlphaGlyph.data(), 1, kAlphaCode, pc::kCellLines, 0);
  pc::NameGlyph(kAlphaCode, "α");  // screens read aloud say what the glyph shows
}

}  // namespace divebomb
