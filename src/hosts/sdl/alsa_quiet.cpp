// libasound is opened by name and its handler set through dlsym, as SDL
// itself loads it: the window program does not link the ALSA library.
#include "hosts/sdl/alsa_quiet.h"

#include <dlfcn.h>

#include <cstdarg>

namespace pc {
namespace {

void Silent(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

}  // namespace

void QuietAlsaErrors() {
  static bool done = false;
  if (done) return;
  done = true;
  // The handle stays open, so the library keeps the handler for SDL.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  auto set = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(Silent);
}

}  // namespace pc
