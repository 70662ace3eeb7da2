// What the web host asks of the page it runs in: its clock, yielding the
// thread to the browser, the canvas, the audio node and the end notice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

class BrowserPage {
 public:
  virtual ~BrowserPage() = default;

  // Milliseconds since the page was loaded (performance.now()).
  virtual double NowMs() = 0;
  // Gives the thread back to the browser for about ms milliseconds; keys that
  // arrive meanwhile reach the host through WebHost::KeyDown.
  virtual void Sleep(int ms) = 0;
  // As Sleep, but returns as soon as a key has arrived.
  virtual void WaitForKey(int timeout_ms) = 0;
  // Rows [y0, y1) of an RGBA picture of w x h pixels go to the canvas (which
  // takes the size w x h first when it has another) at the next display
  // frame; the picture stays in place until the next call.
  virtual void Present(const uint8_t* rgba, int w, int h, int y0, int y1) = 0;
  // The square wave of the speaker at hz; 0 silences it.
  virtual void Speaker(double hz) = 0;
  // As Speaker, from in_ms milliseconds on: a polling pass run ahead of the
  // clock sounds at its own time (a page that cannot schedule sounds now).
  virtual void SpeakerIn(double hz, double /*in_ms*/) { Speaker(hz); }
  // Local time of day in milliseconds.
  virtual uint32_t TimeOfDayMs() = 0;
  // The screen in words changed: all it says now, and what to announce (UTF-8,
  // parts a line; urgent news is said at once).
  virtual void Describe(std::string_view /*whole*/, std::string_view /*news*/, bool /*urgent*/) {}
  // The program has ended with this exit code.
  virtual void Ended(int code) = 0;
  // The program ended at once where it stands (after Ended): it never runs
  // on. The page's keeps it asleep for good and does not return. (Pure, for
  // the direct call that WebHost::Halt's is.)
  virtual void Halt() = 0;
  // The flight lab's state for the page's panel, as JSON.
  virtual void LabState(const std::string& /*json*/) {}
  // A flight has ended: its numbers and outcome (JSON) and its data (CSV).
  virtual void LabFlightEnded(const std::string& /*json*/, const std::string& /*csv*/) {}
  // What the page may make heard of a flight (HeardEvent, heard_flight.h),
  // with its value.
  virtual void FlightHeard(int /*event*/, double /*value*/) {}
};

}  // namespace pc
