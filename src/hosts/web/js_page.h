// The browser page as the web host sees it, through the glue in page.js:
// performance.now(), Asyncify's sleep, the canvas, WebAudio and the end notice.
#pragma once

#include <string>

#include "hosts/web/browser_page.h"

namespace pc {

class JsPage : public BrowserPage {
 public:
  double NowMs() override;
  void Sleep(int ms) override;
  void WaitForKey(int timeout_ms) override;
  void Present(const uint8_t* rgba, int w, int h, int y0, int y1) override;
  void Speaker(double hz) override;
  void SpeakerIn(double hz, double in_ms) override;
  uint32_t TimeOfDayMs() override;
  void Describe(std::string_view whole, std::string_view news, bool urgent) override;
  void Ended(int code) override;
  void Halt() override;
  void LabState(const std::string& json) override;
  void LabFlightEnded(const std::string& json, const std::string& csv) override;
  void FlightHeard(int event, double value) override;

  // A message in place of the program, in the page's end notice.
  void ShowMessage(const std::string& utf8);
  // One line of the attempt log, kept by the page in localStorage.
  void LogAttempt(const std::string& line);
  // The browser's local time as pc::IsoLocalTime writes it
  // (2026-05-01T10:15:02+03:00), from the page's Date: no time zone code of
  // the C library in the program, nor its glue.
  std::string LocalTime();

  // Test hook of the page (off unless a test sets it): the nth block
  // allocation fails.
  static int TestFailAlloc();
};

}  // namespace pc
