// The built-in icon picture, made into an SDL surface and given to the window
// as its icon.
#include "hosts/sdl/window_icon.h"

#include <cstdint>

namespace pc {

// Made by tools/make_icons.cpp at build time (window_icon_data.cpp).
extern const int kWindowIconSize;
extern const uint8_t kWindowIconRgba[];

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(kWindowIconRgba), kWindowIconSize, kWindowIconSize, 32, kWindowIconSize * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace pc
