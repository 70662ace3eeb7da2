// Character 242 redrawn as the Greek letter alpha, which the statements need
// for the dive angle; a mode set brings back the standard glyph.
#pragma once

#include <array>
#include <cstdint>

#include "pc/text_state.h"

namespace divebomb {

// The character whose glyph becomes alpha, in either code page.
constexpr uint8_t kAlphaCode = 242;
extern const std::array<uint8_t, pc::kCellLines> AlphaGlyph;
void LoadAlphaGlyph();

}  // namespace divebomb
