/* The yardstick for the window's idle cost: a bare SDL2 window drawn as the
   program draws under Xvfb, through the window's software framebuffer (its
   surface), one present, then nothing but SDL_WaitEvent until it is closed.
   No audio device: the program's rests after a silent second. */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Microseconds of the realtime clock, as the scripts' `date +%s%N` reads it. */
static long long RealtimeUs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 960, SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
  if (!surface) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window);
  if (getenv("DIVEBOMB_TRACE_PRESENT")) fprintf(stderr, "present %lld\n", RealtimeUs());

  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
