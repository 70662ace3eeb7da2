// The one way out of the emulated PC: a host presents the screen, delivers keys,
// sounds the speaker and keeps time. SDL, headless and browser hosts implement it.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

class Machine;
enum class VideoMode { Text, Graphics };

class Host {
 public:
  virtual ~Host() = default;

  // The program's first use of the display (initgraph). False when no display
  // can be had; the program then runs on in text mode without one.
  virtual bool OpenDisplay() = 0;

  // Move the keys that the user has typed into the machine's keyboard buffer.
  // Called whenever the program asks for input; may present the screen.
  virtual void PollKeys(Machine& m) = 0;
  // The program blocks in readkey and the buffer is empty: wait until a key may
  // have arrived. May end the program (ExitProgram) when the user closes the window.
  virtual void WaitForInput(Machine& m) = 0;
  // keypressed found nothing: one millisecond of the program's polling.
  virtual void Idle(Machine& m) = 0;
  // The program pauses for ms milliseconds.
  virtual void Delay(Machine& m, uint32_t ms) = 0;
  // Milliseconds since midnight, for seeding the random source.
  virtual uint32_t TimeOfDayMs() = 0;

  // The speaker: hz as asked of the timer (0 = silent) and the tone that the
  // timer's divisor really gives.
  virtual void Speaker(uint32_t hz_asked, double hz_actual) = 0;

  // Notifications for logging hosts.
  virtual void ModeSet(Machine&, VideoMode) {}
  virtual void PaletteWritten(int /*reg*/, int /*value*/) {}
  // Console text written while no display is open (code page 866 bytes).
  virtual void ConsoleEcho(std::string_view /*cp866*/) {}
  // A data file that the program opened by name could not be read from the
  // machine's data folder; the program goes on as it does without the file.
  virtual void DataFileMissing(Machine&, std::string_view /*name*/) {}
  // The program has ended.
  virtual void Exited(Machine&, int /*code*/, bool /*closed*/) {}
  // ExitProgram in a build without exceptions, after Exited: the program must
  // not run on from where it stands. A host that can stop it there for good
  // does so and never returns; returning aborts the program. (Pure, so that
  // the web build calls its one host's directly, a call Asyncify can unwind.)
  virtual void Halt(Machine&) = 0;
  // The Nth block allocation of the program may be made to fail (tests).
  virtual bool AllocationFails() { return false; }
};

// Thrown to end the program at once: the window was closed (code 0) or the
// heap ran out (code 203). Caught by the runner only.
struct ProgramExit {
  int code = 0;
  bool closed = false;
};

// Ends the running program at once, from wherever it stands: throws
// ProgramExit; in a build without exceptions (the browser's) the host hears
// Exited here and halts the program (Host::Halt).
[[noreturn]] void ExitProgram(int code, bool closed);

// Thrown by a host to start the program again from its beginning (the window's
// key for the next language); the host's main catches it.
struct ProgramRestart {};

}  // namespace pc
