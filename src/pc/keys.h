// The PC keyboard as the BIOS delivers it: a character code and a scan code for
// each key, with the names by which hosts and key scripts speak of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

// Scan codes. Extended keys give character 0 and then one of these.
enum Scan : uint8_t {
  kScanEsc = 1, kScanBackspace = 14, kScanTab = 15, kScanEnter = 28, kScanSpace = 57,
  kScanF1 = 59, kScanF10 = 68, kScanHome = 71, kScanUp = 72, kScanPgUp = 73,
  kScanLeft = 75, kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81,
  kScanIns = 82, kScanDel = 83,
};

// Character codes of the control keys; written to the console, 7 rings the
// bell, 8 steps back, 10 feeds a line and 13 returns to the line's start.
enum KeyChar : uint8_t {
  kCharBell = 7, kCharBackspace = 8, kCharTab = 9, kCharLineFeed = 10, kCharEnter = 13,
  kCharEsc = 27, kCharSpace = 32,
};

struct KeyStroke {
  uint8_t ch = 0;
  uint8_t scan = 0;
};

constexpr KeyStroke kKeyEnter{kCharEnter, kScanEnter};
constexpr KeyStroke kKeyEsc{kCharEsc, kScanEsc};
constexpr KeyStroke kKeySpace{kCharSpace, kScanSpace};
constexpr KeyStroke kKeyBackspace{kCharBackspace, kScanBackspace};
constexpr KeyStroke kKeyTab{kCharTab, kScanTab};
constexpr KeyStroke kKeyShiftTab{0, kScanTab};
constexpr KeyStroke kKeyUp{0, kScanUp};
constexpr KeyStroke kKeyDown{0, kScanDown};
constexpr KeyStroke kKeyLeft{0, kScanLeft};
constexpr KeyStroke kKeyRight{0, kScanRight};
constexpr KeyStroke kKeyHome{0, kScanHome};
constexpr KeyStroke kKeyEnd{0, kScanEnd};
constexpr KeyStroke kKeyPgUp{0, kScanPgUp};
constexpr KeyStroke kKeyPgDn{0, kScanPgDn};
constexpr KeyStroke kKeyIns{0, kScanIns};
constexpr KeyStroke kKeyDel{0, kScanDel};
// F1 to F10.
constexpr KeyStroke FunctionKey(int n) { return KeyStroke{0, uint8_t(kScanF1 + n - 1)}; }

// Alt with a letter or a digit (either case): character 0 and an extended
// code, the letter's scan code (Alt+D gives 32) or, for Alt+1 to Alt+9 and
// Alt+0, codes 120 to 129 of their own. None for any other character.
constexpr std::optional<KeyStroke> AltKey(char c) {
  constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  constexpr uint8_t kRowScans[] = {16, 30, 44};  // Q, A and Z
  if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  if (c >= '1' && c <= '9') return KeyStroke{0, uint8_t(120 + (c - '1'))};
  if (c == '0') return KeyStroke{0, 129};
  for (int r = 0; r < 3; ++r)
    if (const size_t i = kRows[r].find(c); i != std::string_view::npos)
      return KeyStroke{0, uint8_t(kRowScans[r] + i)};
  return std::nullopt;
}

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

// The keys by name: Enter Esc Space Backspace Tab Up Down Left Right Home End
// PgUp PgDn Ins Del F1 ... F10; and alt+A ... alt+Z, alt+0 ... alt+9 (AltKey).
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", kKeyEnter}, {"Esc", kKeyEsc},     {"Space", kKeySpace}, {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab},     {"Up", kKeyUp},       {"Down", kKeyDown},   {"Left", kKeyLeft},
    {"Right", kKeyRight}, {"Home", kKeyHome},   {"End", kKeyEnd},     {"PgUp", kKeyPgUp},
    {"PgDn", kKeyPgDn},   {"Ins", kKeyIns},     {"Del", kKeyDel},
    {"F1", FunctionKey(1)}, {"F2", FunctionKey(2)}, {"F3", FunctionKey(3)}, {"F4", FunctionKey(4)},
    {"F5", FunctionKey(5)}, {"F6", FunctionKey(6)}, {"F7", FunctionKey(7)}, {"F8", FunctionKey(8)},
    {"F9", FunctionKey(9)}, {"F10", FunctionKey(10)},
};

constexpr std::optional<KeyStroke> KeyNamed(std::string_view name) {
  for (const NamedKey& k : kNamedKeys)
    if (k.name == name) return k.key;
  if (name.size() == 5 && (name.substr(0, 4) == "alt+" || name.substr(0, 4) == "Alt+")) return AltKey(name[4]);
  return std::nullopt;
}

}  // namespace pc
