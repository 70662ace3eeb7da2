// divebomb in a web page: the program on the web host. The page passes its
// query string as the one argument; keys come in
// through the exported functions below.
#include <emscripten.h>

#include <memory>
#include <string>

#include "hosts/common/runner.h"
#include "hosts/web/heard_flight.h"
#include "hosts/web/js_page.h"
#include "hosts/web/language_pack.h"
#include "hosts/web/page_args.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_keys.h"
#include "lang/catalog.h"
#include "pc/error_line.h"
#include "lang/language.h"
#include "pc/machine.h"
#include "shell/lab_forwarder.h"
#include "pictures/explanation.h"
#include "shell/lesson_options.h"
#include "shell/attempt_logger.h"
#include "shell/program.h"
#include "state/problem.h"

namespace {
pc::WebHost* g_host = nullptr;
pc::Machine* g_machine = nullptr;

// The page's own words for an address whose problem numbers are wrong, with
// the ranges it takes and the address's field that was refused.
std::string BadAddressMessage(const std::string& field) {
  using namespace divebomb;
  const auto n = [](int v) { return std::to_string(v); };
  // TRANSLATORS: web page: the address's problem numbers are wrong; the %s are
  // the ranges (variant, h, v, a) and, last, the refused field of the
  // address as it stands (such as h=99). No room limit.
  return lang::Fill(lang::Tr(N_("Адрес страницы задаёт задачу неверно. Можно ?variant=N (N от %s до %s) "
                                "или ?h=…&v=…&a=… (h от %s до %s м, v от %s до %s м/с, a от %s до %s°). (%s)")),
                    {n(kVariantMin), n(kVariantMax), n(kHeightMin), n(kHeightMax), n(kSpeedMin),
                     n(kSpeedMax), n(kAngleMin), n(kAngleMax), field});
}

// The address gives a switch (exam) a value it does not take.
std::string BadSwitchMessage(const std::string& field, std::string_view name) {
  const std::string n(name);
  // TRANSLATORS: web page: the address gives a switch a value it does not
  // take; the first %s is that field as it stands (such as exam=maybe), the
  // second and third the fields that switch it on and off (exam=1, exam=0).
  // No room limit.
  return lang::Fill(lang::Tr(N_("В адресе страницы неверно «%s»: можно %s (включить) или %s (выключить).")),
                    {field, n + "=1", n + "=0"});
}

// The address names a language the lesson lacks.
std::string BadLanguageMessage(const std::string& code) {
  // TRANSLATORS: web page: ?lang= names a language the program lacks; the
  // first %s is that code, the second the list of codes. No room limit.
  return lang::Fill(lang::Tr(N_("Языка «%s» в программе нет. Есть языки: %s.")), {code, lang::LanguageList()});
}
#ifdef DIVEBOMB_LANGUAGE_PACKS
// The program's part of the language pack that the page fetched (none for
// Russian), Module['pack'].
EM_JS(int, divebomb_pack_size, (), { return Module['pack'] ? Module['pack'].length : 0; });
EM_JS(void, divebomb_pack_copy, (char* to), { HEAPU8.set(Module['pack'], to); });

bool TakeLanguagePack(const lang::Language& l) {
  if (l.code == lang::Russian().code) return true;
  std::string pack(size_t(divebomb_pack_size()), '\0');
  divebomb_pack_copy(pack.data());
  return pc::LoadLanguagePack(l.code, pack);
}
#else
bool TakeLanguagePack(const lang::Language&) { return true; }
#endif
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

// The current screen's words on demand (UTF-8, parts a line): a menu's choice
// with its place among the entries first.
EMSCRIPTEN_KEEPALIVE const char* divebomb_where() { return g_host ? g_host->words().where.c_str() : ""; }

// A button of the page's lab panel (LabAction): 1 when it was one.
EMSCRIPTEN_KEEPALIVE int divebomb_lab(int action) { return g_host && g_host->lab().Act(action) ? 1 : 0; }

}  // extern "C"

int main(int argc, char** argv) {
  static pc::JsPage page;
  static pc::WebHost host(page, pc::WebHostOptions{pc::JsPage::TestFailAlloc()});
  g_host = &host;
  // The page carries no physics.pcx: its sheet is drawn, as the file was.
  divebomb::DrawFixedSheet = true;
  const auto machine = std::make_unique<pc::Machine>(host);
  g_machine = machine.get();
  const std::string query = argc > 1 ? argv[1] : "";
  // The page's language, which the page chose from ?lang= or the browser's.
  const lang::Language* page_language = lang::FindLanguage(argc > 2 ? argv[2] : "");
  lang::SetLanguage(page_language ? *page_language : lang::Russian());
  if (!TakeLanguagePack(lang::CurrentLanguage())) {
    page.ShowMessage("lang-" + std::string(lang::CurrentLanguage().code) + ".bin does not fit this page's program.");
    return 2;
  }
  // Before the program starts, as the command line's options are checked. The
  // page names the address's field in its own words, not the option's English
  // message.
  const divebomb::CommandLine cl = pc::CommandLineOfQuery(query);
  if (cl.refusal == divebomb::Refusal::kValue && cl.error_option->id == divebomb::Opt::kLang) {
    page.ShowMessage(BadLanguageMessage(cl.refused));
    return 2;
  }
  if (cl.Language()) lang::SetLanguage(*cl.Language());
  if (cl.refusal != divebomb::Refusal::kNone) {
    std::string field = pc::QueryField(query, cl.error_option ? cl.error_option->id : divebomb::Opt::kCount);
    if (field.empty()) field = query.substr(!query.empty() && query[0] == '?' ? 1 : 0);
    field = pc::ShownField(field);
    const bool a_switch = cl.error_option && cl.error_option->kind == divebomb::ValueKind::kFlag &&
                          cl.refusal == divebomb::Refusal::kValue;
    page.ShowMessage(a_switch ? BadSwitchMessage(field, cl.error_option->field) : BadAddressMessage(field));
    return 2;
  }
  const divebomb::LessonOptions o = divebomb::LessonOptionsOf(cl);
  divebomb::LessonListeners listeners;
  listeners.attempt = divebomb::AttemptLogger([](const std::string& line) { page.LogAttempt(line); },
                                              [] { return page.LocalTime(); });
  if (!o.warning.empty()) pc::ErrorLine("divebomb: warning: " + o.warning + "\n");
  // The lab hears the flight, and the page's flight sounds beside it.
  pc::HeardFlight heard(host.lab().lab(), page);
  divebomb::LabForwarder forwarder(heard);
  listeners.flight = &forwarder;
  return pc::RunProgram(*machine, [&] { return divebomb::ProgramMainWith(o, listeners, cl.operands); });
}
