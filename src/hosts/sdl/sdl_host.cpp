// The SDL2 host: a lazily opened resizable window with the picture at 4:3,
// keys from key and text events, the speaker through SDL audio. The waits and
// presents are in sdl_waits.cpp, the drawing in sdl_presenter.cpp.
#include "hosts/sdl/sdl_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "pc/console.h"
#include "lang/catalog.h"
#include "lang/language.h"
#include "pc/code_page.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "pc/keys.h"
#include "pc/text_keys.h"
#include "hosts/common/window_layout.h"
#include "hosts/sdl/window_icon.h"

namespace pc {
namespace {

// The program's name, translated as the lesson's own.
constexpr const char* kTitle = N_("Пикирующий бомбардировщик");

struct KeyCode {
  SDL_Keycode sym;
  KeyStroke key;
};

constexpr KeyCode kKeys[] = {
    {SDLK_RETURN, kKeyEnter},   {SDLK_KP_ENTER, kKeyEnter}, {SDLK_ESCAPE, kKeyEsc},
    {SDLK_BACKSPACE, kKeyBackspace}, {SDLK_TAB, kKeyTab},   {SDLK_SPACE, kKeySpace},
    {SDLK_UP, kKeyUp},          {SDLK_DOWN, kKeyDown},      {SDLK_LEFT, kKeyLeft},
    {SDLK_RIGHT, kKeyRight},    {SDLK_HOME, kKeyHome},      {SDLK_END, kKeyEnd},
    {SDLK_PAGEUP, kKeyPgUp},    {SDLK_PAGEDOWN, kKeyPgDn},  {SDLK_INSERT, kKeyIns},
    {SDLK_DELETE, kKeyDel},     {SDLK_F1, FunctionKey(1)},  {SDLK_F2, FunctionKey(2)},
    {SDLK_F3, FunctionKey(3)},  {SDLK_F4, FunctionKey(4)},  {SDLK_F5, FunctionKey(5)},
    {SDLK_F6, FunctionKey(6)},  {SDLK_F7, FunctionKey(7)},  {SDLK_F8, FunctionKey(8)},
    {SDLK_F9, FunctionKey(9)},  {SDLK_F10, FunctionKey(10)},
};

// The keypad without Num Lock: the cursor keys of the old keyboard.
constexpr KeyCode kKeypad[] = {
    {SDLK_KP_8, kKeyUp},    {SDLK_KP_2, kKeyDown}, {SDLK_KP_4, kKeyLeft},
    {SDLK_KP_6, kKeyRight}, {SDLK_KP_7, kKeyHome}, {SDLK_KP_1, kKeyEnd},
    {SDLK_KP_9, kKeyPgUp},  {SDLK_KP_3, kKeyPgDn}, {SDLK_KP_0, kKeyIns},
    {SDLK_KP_PERIOD, kKeyDel},
};

[[noreturn]] void WindowClosed() { throw ProgramExit{0, true}; }

// SDL's video drivers that show nothing to anyone: SDL falls back on them when
// no window system answers, and then there is no display. Taken only when the
// user names one in SDL_VIDEODRIVER.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Wayland cannot be reached without its socket's folder or name (and the
// attempt prints a complaint of its own).
bool WaylandUnreachable() {
  return !std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY") &&
         !std::getenv("WAYLAND_SOCKET");
}

// Initialises SDL's video with the first window system that answers; false,
// with what each said in *why, when none does.
bool InitVideo(std::string* why) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    *why = SDL_GetError();
    return false;
  }
  const int count = SDL_GetNumVideoDrivers();
  for (int i = 0; i < count; ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (ShowsNothing(name) || (name == "wayland" && WaylandUnreachable())) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) return true;
    *why += (why->empty() ? "" : "; ") + name + ": " + SDL_GetError();
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (why->empty()) *why = "no window system";
  return false;
}

}  // namespace

SdlHost::SdlHost(SdlHostOptions options)
    : options_(options), start_(std::chrono::steady_clock::now()) {}

SdlHost::~SdlHost() {
  speaker_.Close();
  CloseWindow();
  // On X, SDL's video shut-down puts Xlib's default error handler back and
  // then closes the display, and an error about the window that comes in
  // then (a request made about it as it went, or a window destroyed by
  // another client) ends the process with code 1 instead of the program's.
  // The process ends after this anyway, and the connection with it: leave
  // SDL's video be.
  if (X11Events::WindowGone() || x11_was_open_) return;
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

int64_t SdlHost::NowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now() - start_)
      .count();
}

bool SdlHost::OpenDisplay() {
  if (window_) return true;
  if (display_failed_) return false;
  auto fail = [this](const char* what, std::string why = SDL_GetError()) {
    std::fprintf(stderr, "divebomb: %s: %s\n", what, why.c_str());
    CloseWindow();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_ = false;
    display_failed_ = true;
    return false;
  };
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  std::string why;
  if (!InitVideo(&why)) return fail("no display", why);
  video_ = true;
  trace_.Start();

  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  const int scale = WindowScale(options_.scale, usable.w, usable.h);
  // Hidden until the way to draw is chosen: a renderer may make the window anew.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(std::string(lang::Tr(kTitle)).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             640 * scale, 480 * scale, flags);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 320, 240);
  if (!presenter_.Open(window_, &why)) return fail("cannot draw in the window", why);
  trace_.Path(presenter_.path());
  SetWindowIcon(window_);
  UpdateTitle();
  SDL_ShowWindow(window_);
  if (options_.fullscreen) bare_fullscreen_.Follow(window_, true);
  SDL_StartTextInput();
  x11_was_open_ = x11_.Open(window_);
  UpdateRefresh();
  // The first present paints the whole window; the speaker opens after it, so
  // that the first picture does not wait for the audio device.
  pacer_.Force();
  return true;
}

void SdlHost::CloseWindow() {
  presenter_.Close();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  x11_.SyncErrors();
  x11_.Close();
}

void SdlHost::UpdateRefresh() {
  SDL_DisplayMode mode{};
  int hz = 60;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  pacer_.SetRefreshUs(1000000 / hz);
}

void SdlHost::OpenSpeaker() {
  if (speaker_tried_) return;
  speaker_tried_ = true;
  if (!speaker_.Open())
    std::fprintf(stderr, "divebomb: no sound: %s\n", speaker_.error().c_str());
}

// ---- Events ----

void SdlHost::Pump(Machine& m) {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(m, e);
  if (X11Events::WindowGone()) WindowClosed();
  events_seen_us_ = NowUs();
  if (step_to_frame_ != 0 && lab_.frames() >= step_to_frame_) EndStep(m);
  if (keys_.frozen()) HoldWhileFrozen(m);
  UpdateTitle();
}

void SdlHost::Handle(Machine& m, const SDL_Event& e) {
  trace_.Event(e);
  switch (e.type) {
    case SDL_QUIT:
      WindowClosed();
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          WindowClosed();
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          UpdateRefresh();
          pacer_.Force();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          presenter_.Invalidate();
          pacer_.Force();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          presenter_.Expose();
          pacer_.Force();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET: {
      // The texture went with the device: choose and make everything again.
      std::string why;
      if (!presenter_.Open(window_, &why)) std::fprintf(stderr, "divebomb: %s\n", why.c_str());
      trace_.Path(presenter_.path());
      pacer_.Force();
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
      presenter_.Invalidate();
      pacer_.Force();
      break;
    case SDL_KEYDOWN:
      KeyDown(m, e.key);
      break;
    case SDL_TEXTINPUT:
      // A frozen program takes no text, nor the program the text of a host key
      // (Alt+P gives a "p"; it follows its key press at once).
      if (keys_.frozen() || std::exchange(host_key_text_, false)) break;
      // Space comes as a key with its scan code; here it would come twice.
      for (char c : KeysOfText(e.text.text))
        if (c != ' ') PushKey(static_cast<uint8_t>(c), 0);
      break;
    default:
      break;
  }
}

void SdlHost::KeyDown(Machine& m, const SDL_KeyboardEvent& k) {
  const SDL_Keycode sym = k.keysym.sym;
  const Uint16 mod = k.keysym.mod;
  host_key_text_ = false;
  if (const HostAction action = HostActionOf(sym, mod); action != HostAction::None) {
    if (!k.repeat) HostKey(m, action);
    host_key_text_ = true;
    return;
  }
  if (keys_.frozen()) {
    if (sym == SDLK_RIGHT && !k.repeat) StepOneFrame(m);
    return;  // a frozen program takes no keys
  }
  if (const auto alt = AltStrokeOf(k.keysym.scancode, mod)) {
    PushKey(alt->ch, alt->scan);
    host_key_text_ = true;  // the letter's text event that follows is not the program's
    return;
  }
  if (sym == SDLK_TAB && (mod & KMOD_SHIFT)) {
    PushKey(kKeyShiftTab.ch, kKeyShiftTab.scan);
    return;
  }
  for (const KeyCode& c : kKeys)
    if (c.sym == sym) {
      PushKey(c.key.ch, c.key.scan);
      return;
    }
  if (!(mod & KMOD_NUM))
    for (const KeyCode& c : kKeypad)
      if (c.sym == sym) {
        PushKey(c.key.ch, c.key.scan);
        return;
      }
}

// ---- The window's own keys (the rest in sdl_host_keys.cpp) ----

void SdlHost::UpdateTitle() {
  if (!window_) return;
  std::string base(lang::Tr(kTitle));
  if (language_named_) base += " - " + std::string(lang::CurrentLanguage().name) + " (Ctrl+F3)";
  std::string title = keys_.Title(base + LabTitle(), NowUs());
  if (title == title_) return;
  title_ = std::move(title);
  SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlHost::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // With no window manager the X window is sized here (else it keeps its old
  // size while SDL lays the picture out for the desktop's: cut off and 32 px
  // low), in full screen and after going back.
  bare_fullscreen_.Follow(window_, !full);
  pacer_.Force();
}

uint32_t SdlHost::TimeOfDayMs() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return uint32_t((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 + ms);
}

void SdlHost::Speaker(uint32_t hz_asked, double hz_actual) {
  OpenSpeaker();
  tone_hz_ = hz_asked ? hz_actual : 0.0;
  speaker_.Set(keys_.silenced() ? 0.0 : tone_hz_, start_ + std::chrono::microseconds(ProgramNowUs()));
}

void SdlHost::ConsoleEcho(std::string_view cp866) {
  const std::string utf8 = ToUtf8(cp866, ActiveCodePage());
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void SdlHost::DataFileMissing(Machine& m, std::string_view name) {
  if (missing_.First(name)) std::fprintf(stderr, "divebomb: %s\n", MissingFileMessage(name, m.data_dir).c_str());
}

void SdlHost::Exited(Machine&, int, bool) {
  speaker_.Close();
  CloseWindow();
}

}  // namespace pc
