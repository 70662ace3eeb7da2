// The SDL host's part in the window's own keys: carrying out an action, and
// holding the program while it is frozen.
#include <SDL.h>

#include "hosts/sdl/sdl_host.h"
#include "lang/language.h"

namespace pc {

void SdlHost::HostKey(Machine& m, HostAction action) {
  if (action == HostAction::Fullscreen) {
    ToggleFullscreen();
    return;
  }
  if (action == HostAction::NextLanguage) {
    // The lesson starts again from its title, in the next language; the
    // window's title names the language from now on.
    lang::SetLanguage(lang::NextLanguage(lang::CurrentLanguage()));
    language_named_ = true;
    UpdateTitle();
    throw ProgramRestart{};
  }
  if (action == HostAction::Lab || action == HostAction::Slower || action == HostAction::Faster ||
      action == HostAction::Telemetry) {
    LabKey(m, action);
    return;
  }
  keys_.Apply(action, m, NowUs());
  speaker_.Set(keys_.silenced() ? 0.0 : tone_hz_);
  UpdateTitle();
}

// Only the window's events until the freeze key comes again; closing the
// window ends the program from here as from anywhere.
void SdlHost::HoldWhileFrozen(Machine& m) {
  const int64_t start = NowUs();
  while (keys_.frozen()) {
    UpdateTitle();
    PresentIfDue(m, PassKind::Pausing);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100)) Handle(m, e);
  }
  frozen_us_ += NowUs() - start;
}

}  // namespace pc
