// The window's icon: the application icon's picture, drawn by the icon maker
// and built into the program.
#pragma once

#include <SDL.h>

namespace pc {

void SetWindowIcon(SDL_Window* window);

}  // namespace pc
