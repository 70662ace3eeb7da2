// The named keys of KeyboardEvent.key; everything else that types one printable
// character goes through code page 866 as the window's text input does.
#include "hosts/web/web_keys.h"

#include <string>

#include "pc/keys.h"
#include "pc/text_keys.h"
#include "pc/utf8.h"

namespace pc {
namespace {

// KeyboardEvent.key names that differ from the PC keyboard's names; the rest
// (Enter, Tab, Backspace, Home, End, F1 ... F10) are spelt alike. The keypad
// without Num Lock reports the cursor keys' names, so it needs no entries.
struct DomName {
  std::string_view dom, pc;
};
constexpr DomName kDomNames[] = {
    {"Escape", "Esc"},   {"Esc", "Esc"},         {" ", "Space"},         {"Spacebar", "Space"},
    {"ArrowUp", "Up"},   {"ArrowDown", "Down"},  {"ArrowLeft", "Left"},  {"ArrowRight", "Right"},
    {"Up", "Up"},        {"Down", "Down"},       {"Left", "Left"},       {"Right", "Right"},
    {"PageUp", "PgUp"},  {"PageDown", "PgDn"},   {"Insert", "Ins"},      {"Delete", "Del"},
    {"Del", "Del"},
};

}  // namespace

std::optional<KeyStroke> StrokeOf(const DomKey& k) {
  if (k.ctrl || k.meta || k.alt) return std::nullopt;
  if (k.key == "Tab" && k.shift) return kKeyShiftTab;
  std::string_view name = k.key;
  for (const DomName& d : kDomNames)
    if (d.dom == k.key) name = d.pc;
  if (const auto key = KeyNamed(name)) return key;
  // One printable character, one well-formed code point long: the names of the
  // other keys ("Shift", "Dead", "Unidentified") are words.
  size_t end = 0;
  if (k.key.empty() || !NextCodePoint(k.key, end) || end != k.key.size()) return std::nullopt;
  const std::string typed = KeysOfText(k.key);
  if (typed.size() != 1) return std::nullopt;
  return KeyStroke{uint8_t(typed[0]), 0};
}

}  // namespace pc
