// The program's words for its screens, kept in the machine beside the video
// memory that they describe.
#include "pc/screen_note.h"

#include "pc/machine.h"

namespace pc {

void DescribeScreen(std::string_view utf8) {
  ScreenNotes& n = machine().notes;
  n.lines.clear();
  n.lines.push_back(NoteLine{std::string(utf8), false});
  ++n.serial;
  ++n.added;
}

void AddToDescription(std::string_view utf8, bool urgent) {
  ScreenNotes& n = machine().notes;
  n.lines.push_back(NoteLine{std::string(utf8), urgent});
  ++n.serial;
  ++n.added;
}

void NameGlyph(uint8_t code, std::string_view utf8) {
  ++machine().notes.serial;
  auto& names = machine().notes.glyph_names;
  for (auto& [c, name] : names)
    if (c == code) {
      name = utf8;
      return;
    }
  names.emplace_back(code, std::string(utf8));
}

}  // namespace pc
