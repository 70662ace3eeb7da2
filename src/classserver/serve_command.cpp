// divebomb-class serve: opens the lesson's store, reads the web build, binds
// the port, prints where pupils and the teacher go, and serves until a signal.
#include "classserver/serve_command.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>

#include "classkit/qr_code.h"
#include "classkit/web_build.h"
#include "classserver/class_http.h"
#include "classserver/terminal_qr.h"

namespace divebomb {

namespace {

// Six letters and digits that cannot be taken for one another when copied
// from a board (no 0/O, 1/I/L, 2/Z, 5/S, 8/B).
std::string NewClassCode() {
  static constexpr char kLetters[] = "ACDEFGHJKMNPQRTUVWXY34679";
  std::random_device rd;
  std::uniform_int_distribution<int> pick(0, int(sizeof kLetters) - 2);
  std::string code;
  for (int i = 0; i < 6; ++i) code += kLetters[pick(rd)];
  return code;
}

std::string Today() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char b[16];
  std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
  return b;
}

// The lesson's stored values, made the first time; the options given override
// the stored settings.
struct Lesson {
  ClassKeys keys;
  LessonSettings settings;
};
Lesson LessonOf(ClassDb& db, const ClassArgs& a) {
  Lesson l;
  l.keys.code = db.Meta("code").value_or("");
  l.keys.token = db.Meta("token").value_or("");
  if (l.keys.code.empty()) db.SetMeta("code", l.keys.code = NewClassCode());
  if (l.keys.token.empty()) db.SetMeta("token", l.keys.token = RandomSecret());
  l.keys.xapi_key = db.Meta("xapi_key").value_or("");
  if (l.keys.xapi_key.empty()) db.SetMeta("xapi_key", l.keys.xapi_key = RandomSecret());
  l.settings.from = std::stoi(db.Meta("from").value_or("1"));
  l.settings.to = std::stoi(db.Meta("to").value_or("30"));
  l.settings.exam = db.Meta("exam").value_or("0") == "1";
  if (a.variants_given) l.settings.from = a.from, l.settings.to = a.to;
  if (a.exam_given) l.settings.exam = a.exam;
  if (a.lang_given) l.keys.lang = std::string(a.lang.code);
  return l;
}

// Ends the server on SIGINT or SIGTERM, from a thread of its own.
std::thread SignalWatcher(ClassHttp& http, sigset_t set) {
  return std::thread([&http, set] {
    int sig = 0;
    sigwait(&set, &sig);
    http.Stop();
  });
}

}  // namespace

int ServeCommand(const ClassArgs& a, const std::string& data_dir, const std::string& exe_dir) {
  const std::string web = WebFolder(a.web, exe_dir);
  if (web.empty()) {
    std::fprintf(stderr, "divebomb-class: no web build found: name one with --web DIR "
                         "(bash scripts/build-web.sh DIR makes it)\n");
    return 1;
  }
  const std::string db_path = a.db.empty() ? DefaultClassDbPath(Today()) : a.db;
  if (db_path.empty()) {
    std::fprintf(stderr, "divebomb-class: no data folder (HOME is not set): name a file with --db FILE\n");
    return 1;
  }
  // The signals are taken by the watcher alone: every thread started below
  // inherits the mask.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  try {
    ClassDb db(db_path);
    const Lesson lesson = LessonOf(db, a);
    const ServedFiles files(web);
    FlightJudge judge(data_dir);
    ClassService service(db, judge, lesson.settings);
    if (const std::string e = service.SetSettings(lesson.settings); !e.empty())
      throw std::runtime_error(e);
    ClassHttp http(service, files, lesson.keys);
    const std::string host = a.host.empty() ? "0.0.0.0" : a.host;
    if (!http.Bind(host, a.port)) {
      std::fprintf(stderr, "divebomb-class: cannot listen on %s port %d (is it in use?)\n",
                   host.c_str(), a.port);
      return 1;
    }
    const std::string port = std::to_string(http.port());
    const bool everywhere = host == "0.0.0.0";
    const std::vector<std::string> addresses = everywhere ? NetworkAddresses() : std::vector{host};
    const std::string seen = addresses.empty() ? "" : addresses[0];
    const std::string pupils = "http://" + (seen.empty() ? "127.0.0.1" : seen) + ":" + port +
                               "/?class=" + lesson.keys.code +
                               (lesson.keys.lang.empty() ? "" : "&lang=" + lesson.keys.lang);
    const std::string board_host = everywhere ? "127.0.0.1" : host;
    if (everywhere)
      std::printf("Listening on all addresses, port %s: any computer on this network can open the lesson.\n",
                  port.c_str());
    else
      std::printf("Listening on %s port %s only.\n", host.c_str(), port.c_str());
    std::printf("Pupils open: %s\n", pupils.c_str());
    // A laptop may have more networks (a second card, a virtual machine's).
    for (size_t i = 1; i < addresses.size(); ++i)
      std::printf("  or, on another network of this computer: http://%s:%s/\n", addresses[i].c_str(),
                  port.c_str());
    std::printf("Class code: %s\n", lesson.keys.code.c_str());
    if (const auto qr = EncodeQr(pupils)) std::fputs(TerminalQr(*qr, isatty(1)).c_str(), stdout);
    std::printf("Teacher's board (this computer): http://%s:%s/teacher?token=%s%s\n",
                board_host.c_str(), port.c_str(), lesson.keys.token.c_str(),
                lesson.keys.lang.empty() ? "" : ("&lang=" + lesson.keys.lang).c_str());
    // An xAPI launch (a page elsewhere, an LMS's) sends its statements here.
    std::printf("xAPI statements: http://%s:%s/xapi/ with Basic auth, user %s, password %s\n",
                (seen.empty() ? "127.0.0.1" : seen).c_str(), port.c_str(), lesson.keys.code.c_str(),
                lesson.keys.xapi_key.c_str());
    std::printf("Variants %d-%d, exam %s; the lesson is kept in %s\n", lesson.settings.from,
                lesson.settings.to, lesson.settings.exam ? "on" : "off", db_path.c_str());
    std::printf("Ctrl+C ends the server; started again on the same file, it goes on.\n");
    std::fflush(stdout);
    std::thread watcher = SignalWatcher(http, set);
    http.Run();
    pthread_kill(watcher.native_handle(), SIGTERM);  // a stop from elsewhere ends the watcher too
    watcher.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "divebomb-class: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace divebomb
