// divebomb in a web page: the program on the web host. The page passes its
// query string as the one argument; keys come in
// through the exported functions below.
#include <cstdio>
#include <emscripten.h>

#include <memory>
#include <string>

#include "hosts/common/runner.h"
#include "hosts/web/js_page.h"
#include "hosts/web/page_args.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_keys.h"
#include "pc/machine.h"
#include "shell/lab_forwarder.h"
#include "shell/lesson_options.h"
#include "shell/program.h"
#include "hosts/common/attempt_log.h"
#include "sim/attempt.h"
#include "state/problem.h"

namespace {
pc::WebHost* g_host = nullptr;
pc::Machine* g_machine = nullptr;

// The page's own words for an address whose problem numbers are wrong, with
// the ranges it takes and the option's message.
std::string BadAddressMessage(const std::string& why) {
  using namespace divebomb;
  const auto n = [](int v) { return std::to_string(v); };
  return "Адрес страницы задаёт задачу неверно. Можно ?variant=N (N от " + n(kVariantMin) +
         " до " + n(kVariantMax) + ") или ?h=…&v=…&a=… (h от " + n(kHeightMin) + " до " +
         n(kHeightMax) + " м, v от " + n(kSpeedMin) + " до " + n(kSpeedMax) + " м/с, a от " +
         n(kAngleMin) + " до " + n(kAngleMax) + "°). (" + why + ")";
}
}  // namespace

extern "C" {

// The KeyboardEvent.key of a key press, written here by the page as UTF-8.
// (A plain buffer: while the program sleeps, a call that passes a string
// through emscripten's ccall would come back as a promise.)
char g_key[64];

EMSCRIPTEN_KEEPALIVE char* divebomb_key_buffer() { return g_key; }

// A key press from the page, its key in the buffer above; 1 when it is a key
// of the PC keyboard (the page then suppresses the browser's own action).
EMSCRIPTEN_KEEPALIVE int divebomb_key(int shift, int ctrl, int alt, int meta) {
  g_key[sizeof g_key - 1] = 0;
  const pc::DomKey key{g_key, shift != 0, ctrl != 0, alt != 0, meta != 0};
  const auto stroke = pc::StrokeOf(key);
  if (!stroke) return 0;
  if (g_host) g_host->KeyDown(*stroke);
  return 1;
}

// Keys given to the program that it has not read yet (tests wait for 0, as
// the headless runner's key scripts do).
EMSCRIPTEN_KEEPALIVE int divebomb_pending_keys() {
  if (!g_host || !g_machine) return 0;
  const pc::KeyboardState& k = g_machine->keyboard;
  return int(g_host->typed()) + k.count + (k.scan_pending ? 1 : 0);
}

// A button of the page's lab panel (LabAction): 1 when it was one.
EMSCRIPTEN_KEEPALIVE int divebomb_lab(int action) { return g_host && g_host->lab().Act(action) ? 1 : 0; }

}  // extern "C"

int main(int argc, char** argv) {
  static pc::JsPage page;
  static pc::WebHost host(page, pc::WebHostOptions{pc::JsPage::TestFailAlloc()});
  g_host = &host;
  const auto machine = std::make_unique<pc::Machine>(host);
  g_machine = machine.get();
  const std::string query = argc > 1 ? argv[1] : "";
  auto args = pc::ProgramArgsOfQuery(query);
  const divebomb::LessonOptions o = divebomb::TakeLessonOptions(args, false);
  if (!o.error.empty()) {
    // Before the program starts, as the command line's options are checked.
    page.ShowMessage(BadAddressMessage(o.error));
    return 2;
  }
  divebomb::OnAttempt = [&](const divebomb::Attempt& a) {
    page.LogAttempt(divebomb::AttemptJson(a, pc::IsoLocalTime(std::time(nullptr))));
  };
  if (!o.warning.empty()) std::fprintf(stderr, "divebomb: warning: %s\n", o.warning.c_str());
  divebomb::LabForwarder forwarder(host.lab().lab());
  return pc::RunProgram(*machine, [&] { return divebomb::ProgramMainWith(o, &forwarder, args); });
}
