// The SDL2 host: a lazily opened resizable window with the picture at 4:3,
// keys from key and text events, presents paced by the display's refresh and
// waits that sleep until an event or the next blink change.
#include "hosts/sdl/sdl_host.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/machine.h"
#include "platform/keys.h"
#include "platform/text_keys.h"
#include "hosts/common/window_layout.h"

namespace pc {
namespace {

constexpr char kTitle[] = "Пикирующий бомбардировщик";
constexpr int64_t kDelaySliceUs = 5000;     // a pause looks at events this often
constexpr int64_t kLongestWaitUs = 500000;  // readkey wakes at least this often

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

// A GL that rasterises on the CPU (Mesa's llvmpipe on a virtual X server, say)
// spends several times what SDL's own software renderer does on a frame.
bool RasterisesOnCpu(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// The window's renderer: accelerated where there is a GPU, else SDL's own
// software renderer, drawing straight into the window system's image.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  const bool asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;  // the user's choice stands
  if (r && !asked && RasterisesOnCpu(r)) {
    SDL_DestroyRenderer(r);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = nullptr;
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return r;
}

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

void SleepUs(int64_t us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

}  // namespace

SdlHost::SdlHost(SdlHostOptions options)
    : options_(options), start_(std::chrono::steady_clock::now()) {}

SdlHost::~SdlHost() {
  speaker_.Close();
  CloseWindow();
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
  // Hidden until the renderer is made: making it may make the window anew.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             640 * scale, 480 * scale, flags);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = CreateRenderer(window_);
  if (!renderer_) return fail("cannot draw in the window");
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
  UpdateRefresh();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  force_present_ = true;
  OpenSpeaker();
  return true;
}

void SdlHost::CloseWindow() {
  if (text_texture_) SDL_DestroyTexture(text_texture_);
  if (graphics_texture_) SDL_DestroyTexture(graphics_texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  text_texture_ = graphics_texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void SdlHost::UpdateRefresh() {
  SDL_DisplayMode mode{};
  int hz = 60;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  refresh_us_ = 1000000 / hz;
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
}

void SdlHost::Handle(Machine&, const SDL_Event& e) {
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
          force_present_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          force_present_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures went with the device: make them again.
      if (text_texture_) SDL_DestroyTexture(text_texture_);
      if (graphics_texture_) SDL_DestroyTexture(graphics_texture_);
      text_texture_ = graphics_texture_ = nullptr;
      force_present_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      force_present_ = true;
      break;
    case SDL_KEYDOWN:
      KeyDown(e.key);
      break;
    case SDL_TEXTINPUT:
      // Space comes as a key with its scan code; here it would come twice.
      for (char c : KeysOfText(e.text.text))
        if (c != ' ') PushKey(static_cast<uint8_t>(c), 0);
      break;
    default:
      break;
  }
}

void SdlHost::KeyDown(const SDL_KeyboardEvent& k) {
  const SDL_Keycode sym = k.keysym.sym;
  const Uint16 mod = k.keysym.mod;
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
    if (!k.repeat) ToggleFullscreen();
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

void SdlHost::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  force_present_ = true;
}

// ---- Presenting ----

const SdlHost::Blinking& SdlHost::Blinks(const Machine& m) {
  if (blink_generation_ != m.generation) {
    blink_generation_ = m.generation;
    blinking_.cursor = CursorOf(m.text).visible;
    blinking_.chars = AnyBlinkingCell(m.text);
  }
  return blinking_;
}

bool SdlHost::Stale(const Machine& m, int64_t now_us) {
  if (!window_) return false;
  if (force_present_ || m.generation != shown_generation_) return true;
  if (m.mode != VideoMode::Text) return false;
  const Blinking& b = Blinks(m);
  const BlinkPhase p = BlinkAt(uint64_t(now_us / 1000));
  return (b.chars && p.chars_on != shown_phase_.chars_on) ||
         (b.cursor && p.cursor_on != shown_phase_.cursor_on);
}

int64_t SdlHost::NextBlinkUs(int64_t now_us) const {
  return int64_t(NextBlinkChangeMs(uint64_t(now_us / 1000), kCursorBlinkFrames)) * 1000;
}

void SdlHost::PresentIfDue(Machine& m, bool polling) {
  const int64_t now = NowUs();
  if (!Stale(m, now)) return;
  if (now - last_present_us_ < refresh_us_) return;
  if (polling && now - last_rest_us_ < refresh_us_) return;
  Present(m, now);
}

void SdlHost::Present(Machine& m, int64_t now_us) {
  const bool text = m.mode == VideoMode::Text;
  const int h = text ? kTextPixelH : kScreenH;
  SDL_Texture*& texture = text ? text_texture_ : graphics_texture_;
  if (!texture) {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_STREAMING, kScreenW, h);
    if (!texture) return;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  }
  pixels_.resize(size_t(kScreenW) * h);
  const BlinkPhase phase = BlinkAt(uint64_t(now_us / 1000));
  if (text)
    RenderText(m, phase, pixels_.data());
  else
    RenderGraphics(m, pixels_.data());
  SDL_UpdateTexture(texture, nullptr, pixels_.data(), kScreenW * int(sizeof(uint32_t)));

  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const FrameRect r = FitFrame(out_w, out_h);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  trace_.Presented(m.generation);

  shown_generation_ = m.generation;
  shown_phase_ = phase;
  force_present_ = false;
  last_present_us_ = now_us;
}

// ---- The host calls of the program ----

void SdlHost::PollKeys(Machine& m) {
  Pump(m);
  PresentIfDue(m, true);
}

void SdlHost::WaitForInput(Machine& m) {
  if (!window_) {
    SleepUs(kLongestWaitUs);  // no window, no keys: wait without burning the core
    return;
  }
  trace_.Waiting(m.generation);
  PresentIfDue(m, false);
  const int64_t now = NowUs();
  int64_t wake = now + kLongestWaitUs;
  if (Stale(m, now))
    wake = std::min(wake, last_present_us_ + refresh_us_);
  else if (m.mode == VideoMode::Text && (Blinks(m).chars || Blinks(m).cursor))
    wake = std::min(wake, NextBlinkUs(now));
  const int timeout_ms = int(std::max<int64_t>(1, (wake - now + 999) / 1000));
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeout_ms)) Handle(m, e);
  Pump(m);
  PresentIfDue(m, false);
  last_rest_us_ = NowUs();
}

void SdlHost::Idle(Machine& m) {
  SleepUs(1000);
  PresentIfDue(m, true);
}

void SdlHost::Delay(Machine& m, uint32_t ms) {
  const int64_t deadline = NowUs() + int64_t(ms) * 1000;
  for (;;) {
    Pump(m);
    PresentIfDue(m, false);
    const int64_t now = NowUs();
    if (now >= deadline) break;
    int64_t slice = std::min(deadline - now, kDelaySliceUs);
    if (Stale(m, now)) slice = std::min(slice, std::max<int64_t>(100, last_present_us_ + refresh_us_ - now));
    SleepUs(slice);
  }
  last_rest_us_ = NowUs();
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
  speaker_.Set(hz_asked ? hz_actual : 0.0);
}

void SdlHost::ConsoleEcho(std::string_view cp866) {
  const std::string utf8 = ToUtf8(cp866);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void SdlHost::Exited(Machine&, int, bool) {
  speaker_.Close();
  CloseWindow();
}

}  // namespace pc
