// Calls from the web host into the page's glue (Module.divebomb in page.js).
// Waits unwind the program's stack through Asyncify and rewind it when the
// browser calls back, so the lesson's blocking loops need no change.
#include "hosts/web/js_page.h"

#include <emscripten.h>

namespace pc {
namespace {

EM_JS(double, js_now_ms, (), { return performance.now(); });
EM_ASYNC_JS(void, js_wait_for_key, (int ms), { await Module.divebomb.waitForKey(ms); });
EM_JS(void, js_present, (const uint8_t* rgba, int w, int h, int y0, int y1),
      { Module.divebomb.present(rgba, w, h, y0, y1); });
EM_JS(void, js_speaker, (double hz, double in_ms), { Module.divebomb.speaker(hz, in_ms); });
EM_JS(double, js_time_of_day_ms, (), { return Module.divebomb.timeOfDayMs(); });
EM_JS(void, js_describe, (const char* whole, int whole_n, const char* news, int news_n, int urgent), {
  Module.divebomb.describe(UTF8ToString(whole, whole_n), UTF8ToString(news, news_n), !!urgent);
});
EM_JS(void, js_ended, (int code), { Module.divebomb.ended(code); });
// A sleep with no end: Asyncify unwinds the program's stack and never rewinds it.
EM_ASYNC_JS(void, js_halt, (), { await new Promise(function () {}); });
EM_JS(void, js_log_attempt, (const char* line), { Module.divebomb.logAttempt(UTF8ToString(line)); });
EM_JS(void, js_message, (const char* utf8), { Module.divebomb.message(UTF8ToString(utf8)); });
EM_JS(void, js_lab_state, (const char* json), { Module.divebomb.labState(UTF8ToString(json)); });
EM_JS(void, js_lab_flight, (const char* json, const char* csv),
      { Module.divebomb.labFlight(UTF8ToString(json), UTF8ToString(csv)); });
// Straight to flight_hear.js, which listens once a switch has fetched it.
EM_JS(void, js_flight_heard, (int event, double value), {
  var heard = window['divebombPage']['heard'];
  if (heard) heard(event, value);
});
EM_JS(int, js_test_fail_alloc, (), { return Module.divebomb.testFailAlloc(); });
// Into to (size bytes): YYYY-MM-DDTHH:MM:SS and the zone's offset, +HH:MM.
EM_JS(void, js_local_time, (char* to, int size), {
  var d = new Date();
  var two = function (n) { return (n < 10 ? '0' : '') + n; };
  var east = -d.getTimezoneOffset();
  var zone = Math.abs(east);
  stringToUTF8(d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + 'T' +
               two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds()) +
               (east < 0 ? '-' : '+') + two(Math.floor(zone / 60)) + ':' + two(zone % 60), to, size);
});

}  // namespace

double JsPage::NowMs() { return js_now_ms(); }
void JsPage::Sleep(int ms) { emscripten_sleep(unsigned(ms > 0 ? ms : 0)); }
void JsPage::WaitForKey(int timeout_ms) { js_wait_for_key(timeout_ms); }
void JsPage::Present(const uint8_t* rgba, int w, int h, int y0, int y1) {
  js_present(rgba, w, h, y0, y1);
}
void JsPage::Speaker(double hz) { js_speaker(hz, 0.0); }
void JsPage::SpeakerIn(double hz, double in_ms) { js_speaker(hz, in_ms); }
uint32_t JsPage::TimeOfDayMs() { return uint32_t(js_time_of_day_ms()); }
void JsPage::Describe(std::string_view whole, std::string_view news, bool urgent) {
  js_describe(whole.data(), int(whole.size()), news.data(), int(news.size()), urgent ? 1 : 0);
}
void JsPage::Ended(int code) { js_ended(code); }
void JsPage::Halt() { js_halt(); }
void JsPage::LabState(const std::string& json) { js_lab_state(json.c_str()); }
void JsPage::LabFlightEnded(const std::string& json, const std::string& csv) {
  js_lab_flight(json.c_str(), csv.c_str());
}
void JsPage::FlightHeard(int event, double value) { js_flight_heard(event, value); }
void JsPage::ShowMessage(const std::string& utf8) { js_message(utf8.c_str()); }
void JsPage::LogAttempt(const std::string& line) { js_log_attempt(line.c_str()); }
int JsPage::TestFailAlloc() { return js_test_fail_alloc(); }
std::string JsPage::LocalTime() {
  char iso[40];
  js_local_time(iso, int(sizeof iso));
  return iso;
}

}  // namespace pc
