// The SDL host's part in the flight lab: its keys, a step of one frame while
// frozen, the speed and the overlay in the title, the flight's data saved.
#include <cstdio>
#include <ctime>

#include "hosts/common/screenshot.h"
#include "hosts/sdl/sdl_host.h"
#include "lang/catalog.h"

namespace pc {

void SdlHost::LabKey(Machine&, HostAction action) {
  switch (action) {
    case HostAction::Lab:
      lab_.ToggleOverlay();
      break;
    case HostAction::Slower:
      lab_.speed().Slower();
      break;
    case HostAction::Faster:
      lab_.speed().Faster();
      break;
    case HostAction::Telemetry: {
      const LabFlight* f = lab_.flight();
      if (!f) {
        // TRANSLATORS: the window's title for a few seconds after Ctrl+F6 before
        // any flight. No room limit (the title bar).
        keys_.Note(std::string(lang::Tr(N_("полёта ещё не было"))), NowUs());
        break;
      }
      const std::string csv = TelemetryCsv(*f);
      WriteError error;
      std::string note;
      const std::filesystem::path folder = PicturesFolder(&note);
      if (!note.empty()) std::fprintf(stderr, "divebomb: %s\n", note.c_str());
      const auto path =
          SaveStampedFile(folder, std::time(nullptr), "-flight.csv", csv.data(), csv.size(), &error);
      if (path.empty()) std::fprintf(stderr, "divebomb: %s\n", error.message.c_str());
      // TRANSLATORS: the window's title after Ctrl+F6 failed to save the
      // flight's data. No room limit (the title bar).
      keys_.Note(path.empty() ? std::string(lang::Tr(N_("данные не сохранены")))
                              // TRANSLATORS: the window's title after Ctrl+F6 saved the
                              // flight's data; %s is the file's path. No room limit (the title bar).
                              : lang::Fill(lang::Tr(N_("данные: %s")), {path.string()}),
                 NowUs());
      break;
    }
    default:
      break;
  }
  UpdateTitle();
}

// Right while frozen: the program runs until it has told of its next frame,
// then freezes again at its next pause or poll, with that frame shown.
void SdlHost::StepOneFrame(Machine& m) {
  if (!lab_.flying() || step_to_frame_ != 0) return;
  step_to_frame_ = lab_.frames() + 1;
  keys_.Apply(HostAction::Freeze, m, NowUs());
  speaker_.Set(keys_.silenced() ? 0.0 : tone_hz_);
}

void SdlHost::EndStep(Machine& m) {
  step_to_frame_ = 0;
  if (!keys_.frozen()) keys_.Apply(HostAction::Freeze, m, NowUs());
  speaker_.Set(keys_.silenced() ? 0.0 : tone_hz_);
  pacer_.Force();
}

std::string SdlHost::LabTitle() const {
  std::string t;
  // TRANSLATORS: added to the window's title at a speed other than the
  // lesson's own; %s is 2, 1/2, 1/4 or 1/8; keep the keys' names. No room
  // limit (the title bar).
  const std::string_view speed = lang::Tr(N_("скорость %s (Ctrl+F11, Ctrl+F12)"));
  if (!lab_.speed().normal()) t += " - " + lang::Fill(speed, {lab_.speed().Label()});
  // TRANSLATORS: added to the window's title while the flight lab's overlay
  // is on; keep the key's name. No room limit (the title bar).
  if (lab_.overlay()) t += " - " + std::string(lang::Tr(N_("лаборатория (Ctrl+F2)")));
  return t;
}

void SdlHost::ModeSet(Machine&, VideoMode mode) {
  if (mode == VideoMode::Text) lab_.LeftScene();
}

}  // namespace pc
