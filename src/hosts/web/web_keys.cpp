// The named keys of KeyboardEvent.key; everything else that types one printable
// character goes through code page 866 as the window's text input does.
#include "hosts/web/web_keys.h"

#include <string>

#include "platform/console.h"
#include "platform/text_keys.h"

namespace pc {
namespace {

struct Named {
  std::string_view dom;
  PcKey key;
};

// The keypad without Num Lock reports the cursor keys' names, so it needs no
// table of its own.
constexpr Named kNamed[] = {
    {"Enter", {13, 28}},       {"Escape", {27, 1}},         {"Esc", {27, 1}},
    {"Backspace", {8, 14}},    {"Tab", {9, 15}},            {" ", {32, 57}},
    {"Spacebar", {32, 57}},    {"ArrowUp", {0, kScanUp}},   {"ArrowDown", {0, kScanDown}},
    {"ArrowLeft", {0, kScanLeft}}, {"ArrowRight", {0, kScanRight}}, {"Up", {0, kScanUp}},
    {"Down", {0, kScanDown}},  {"Left", {0, kScanLeft}},    {"Right", {0, kScanRight}},
    {"Home", {0, kScanHome}},  {"End", {0, kScanEnd}},      {"PageUp", {0, kScanPgUp}},
    {"PageDown", {0, kScanPgDn}}, {"Insert", {0, kScanIns}}, {"Delete", {0, kScanDel}},
    {"Del", {0, kScanDel}},
};

// The length of a UTF-8 sequence from its first byte.
size_t Utf8Length(uint8_t b0) {
  if (b0 < 0x80) return 1;
  if ((b0 & 0xE0) == 0xC0) return 2;
  if ((b0 & 0xF0) == 0xE0) return 3;
  if ((b0 & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::optional<PcKey> PcKeyOf(const DomKey& k) {
  if (k.ctrl || k.meta || k.alt) return std::nullopt;
  if (k.key == "Tab" && k.shift) return PcKey{0, 15};
  for (const Named& n : kNamed)
    if (n.dom == k.key) return n.key;
  if (k.key.size() >= 2 && k.key.size() <= 3 && k.key[0] == 'F') {
    int n = 0;
    for (char c : k.key.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1000;
    if (n >= 1 && n <= 10) return PcKey{0, uint8_t(kScanF1 + n - 1)};
    return std::nullopt;
  }
  // One printable character, one code point long: the names of the other keys
  // ("Shift", "Dead", "Unidentified") are words.
  if (k.key.empty() || k.key.size() != Utf8Length(uint8_t(k.key[0]))) return std::nullopt;
  const std::string typed = KeysOfText(k.key);
  if (typed.size() != 1) return std::nullopt;
  return PcKey{uint8_t(typed[0]), 0};
}

}  // namespace pc
