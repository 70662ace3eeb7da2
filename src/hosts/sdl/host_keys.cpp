// The window's keys: which key presses are the window's, and what they do to
// the host's state and its title.
#include "hosts/sdl/host_keys.h"

#include <cstdio>
#include <ctime>

#include "hosts/common/screenshot.h"
#include "lang/catalog.h"

namespace pc {

HostAction HostActionOf(SDL_Keycode sym, Uint16 mod) {
  const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT, shift = mod & KMOD_SHIFT;
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt && !ctrl) return HostAction::Fullscreen;
  if (sym == SDLK_F5 && ctrl && !alt) return HostAction::Screenshot;
  if (sym == SDLK_F8 && ctrl && !alt) return HostAction::Mute;
  if (sym == SDLK_F2 && ctrl && !alt) return HostAction::Lab;
  if (sym == SDLK_F11 && ctrl && !alt) return HostAction::Slower;
  if (sym == SDLK_F12 && ctrl && !alt) return HostAction::Faster;
  if (sym == SDLK_F6 && ctrl && !alt) return HostAction::Telemetry;
  if (sym == SDLK_F3 && ctrl && !alt) return HostAction::NextLanguage;
  if (sym == SDLK_PAUSE && !ctrl) return HostAction::Freeze;  // Ctrl+Pause is Break
  if (sym == SDLK_p && alt && !ctrl && !shift) return HostAction::Freeze;
  return HostAction::None;
}

std::optional<KeyStroke> AltStrokeOf(SDL_Scancode key, Uint16 mod) {
  if (!(mod & KMOD_ALT) || (mod & (KMOD_CTRL | KMOD_MODE))) return std::nullopt;
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z) return AltKey(char('a' + (key - SDL_SCANCODE_A)));
  // SDL's digit keys run from 1 to 9, then 0.
  if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return AltKey(char('1' + (key - SDL_SCANCODE_1)));
  if (key == SDL_SCANCODE_0) return AltKey('0');
  return std::nullopt;
}

void HostKeys::Apply(HostAction action, const Machine& m, int64_t now_us) {
  switch (action) {
    case HostAction::Mute:
      muted_ = !muted_;
      break;
    case HostAction::Freeze:
      frozen_ = !frozen_;
      break;
    case HostAction::Screenshot: {
      WriteError error;
      std::string note;
      const std::filesystem::path folder = PicturesFolder(&note);
      if (!note.empty()) std::fprintf(stderr, "divebomb: %s\n", note.c_str());
      const auto path = SaveScreenshot(m, folder, std::time(nullptr), &error);
      if (path.empty()) std::fprintf(stderr, "divebomb: %s\n", error.message.c_str());
      // TRANSLATORS: in the window's title for a few seconds after Ctrl+F5
      // failed. No room limit (the title bar).
      Note(path.empty() ? std::string(lang::Tr(N_("снимок не сохранён")))
                        // TRANSLATORS: the window's title after Ctrl+F5; %s is the
                        // file's path. No room limit (the title bar).
                        : lang::Fill(lang::Tr(N_("снимок: %s")), {path.string()}),
           now_us);
      break;
    }
    case HostAction::Fullscreen:
    case HostAction::Lab:
    case HostAction::Slower:
    case HostAction::Faster:
    case HostAction::Telemetry:
    case HostAction::NextLanguage:
    case HostAction::None:
      break;
  }
}

void HostKeys::Note(std::string text, int64_t now_us) {
  note_ = std::move(text);
  note_until_us_ = now_us + kNoteUs;
}

// The parts are set apart by plain hyphens: in the program's C locale SDL's X11
// title conversion drops a whole title that holds an em dash.
std::string HostKeys::Title(std::string_view base, int64_t now_us) const {
  std::string title(base);
  // TRANSLATORS: added to the window's title while the program is frozen;
  // keep the key's name. No room limit (the title bar).
  if (frozen_) title += " - " + std::string(lang::Tr(N_("пауза (Pause)")));
  // TRANSLATORS: added to the window's title while the speaker is muted; keep
  // the key's name. No room limit (the title bar).
  if (muted_) title += " - " + std::string(lang::Tr(N_("без звука (Ctrl+F8)")));
  if (!note_.empty() && now_us < note_until_us_) title += " - " + note_;
  return title;
}

}  // namespace pc
