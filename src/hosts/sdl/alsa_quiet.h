// Keeps the ALSA library's own error lines off standard error: on a machine
// without a sound card it prints eight of them before the program's one line.
#pragma once

namespace pc {

// Sets a silent error handler in libasound, when the library is there (SDL
// loads the same one later). Safe to call more than once.
void QuietAlsaErrors();

}  // namespace pc
