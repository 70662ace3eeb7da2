// speech-dispatcher as the window's speech service, loaded at run time
// (libspeechd.so.2), so the program runs on a desktop without it.
#pragma once

#include <memory>
#include <string>

#include "hosts/sdl/speech.h"

namespace pc {

// A service on speech-dispatcher: the address from SPEECHD_ADDRESS or the
// user's default socket, the daemon started by libspeechd when it is not
// running. Message priority for polite news, important for the urgent.
std::unique_ptr<SpeechService> MakeSpeechdService();

// The window's speech: with asked (--speak) it speaks, and names on standard
// error why it cannot; else it speaks only when the desktop's screen reader is
// on (screen_reader.h), silent otherwise. Started at once.
std::unique_ptr<ScreenSpeech> StartDesktopSpeech(bool asked, const std::string& language);

}  // namespace pc
