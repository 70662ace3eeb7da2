// The window's own keys, which never reach the program (full screen, screenshot,
// mute, freeze), their state, and the window title that tells it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pc/keys.h"

namespace pc {

class Machine;

enum class HostAction { None, Fullscreen, Screenshot, Mute, Freeze, Lab, Slower, Faster, Telemetry, NextLanguage };

// The window's action for a key press; None when the key is the program's.
// Alt+Enter full screen, Ctrl+F5 screenshot, Ctrl+F8 mute, Pause or Alt+P
// freeze; the lab's Ctrl+F2 overlay, Ctrl+F11 slower, Ctrl+F12 faster, Ctrl+F6
// the flight's data; Ctrl+F3 the next language.
HostAction HostActionOf(SDL_Keycode sym, Uint16 mod);

// Alt (without Ctrl or AltGr) with a letter or digit key, found by the key's
// place whatever the layout: the PC's extended code (AltKey). None otherwise.
std::optional<KeyStroke> AltStrokeOf(SDL_Scancode key, Uint16 mod);

class HostKeys {
 public:
  static constexpr int64_t kNoteUs = 4000000;  // how long the title shows a message

  // Mute, Freeze and Screenshot at now_us of the host's clock (the others are
  // the host's to carry out). A screenshot goes into the pictures folder.
  void Apply(HostAction action, const Machine& m, int64_t now_us);

  bool muted() const { return muted_; }
  bool frozen() const { return frozen_; }
  // The speaker sounds only when neither muted nor frozen.
  bool silenced() const { return muted_ || frozen_; }

  // A message for the title from now_us on, for kNoteUs.
  void Note(std::string text, int64_t now_us);
  // The base title, then what is switched and a message still fresh at now_us.
  std::string Title(std::string_view base, int64_t now_us) const;

 private:
  bool muted_ = false;
  bool frozen_ = false;
  std::string note_;
  int64_t note_until_us_ = 0;
};

}  // namespace pc
