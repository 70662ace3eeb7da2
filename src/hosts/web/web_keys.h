// Keys of the browser's KeyboardEvent as strokes of the PC's keyboard: the
// same character and scan code that the SDL window gives for the same key.
#pragma once

#include <optional>
#include <string_view>

#include "pc/keys.h"

namespace pc {

struct DomKey {
  std::string_view key;  // KeyboardEvent.key, UTF-8
  bool shift = false, ctrl = false, alt = false, meta = false;
};

// The stroke for a key press, or nothing for keys the PC keyboard does not
// give (modifiers alone, Ctrl and Alt combinations, characters outside code
// page 866, a key text that is not one well-formed UTF-8 character). The page suppresses the browser's own action for the keys that
// give a stroke, but for the function keys.
std::optional<KeyStroke> StrokeOf(const DomKey& k);

}  // namespace pc
