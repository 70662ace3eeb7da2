// The class server under a class's load: divebomb-class serve on loopback,
// PUPILS simulated pupils (each from an address of its own, 127.0.x.y) join
// and post ANSWERS answers each, all at once; prints the throughput, the
// latencies (median, p99, worst), the server's peak memory, and checks that
// the board holds every attempt with the outcomes the pupils were told.
//   class_server_load CLASS_TOOL DATA_DIR [PUPILS [ANSWERS]]
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "classkit/answer_key.h"
#include "classkit/web_build.h"
#include "sim/variant.h"

namespace {

using Clock = std::chrono::steady_clock;
using divebomb::KeyProblem;

struct Server {
  pid_t pid = -1;
  int port = 0;
  std::string code, token;
};

// Starts the server on a free port of 127.0.0.1 over a stand-in web build,
// and reads its address, class code and token from what it prints.
Server Start(const std::string& tool, const std::string& data, const std::string& dir) {
  for (size_t i = 0; i < divebomb::kWebFileCount; ++i) {
    const std::string n = divebomb::kWebFiles[i].name;
    if (n.find('*') == std::string::npos) std::ofstream(dir + "/" + n) << n;
  }
  std::ofstream(dir + "/index.html") << "<html><body></body></html>";
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  Server s;
  s.pid = fork();
  if (s.pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    execl(tool.c_str(), tool.c_str(), "serve", "--port", "0", "--host", "127.0.0.1", "--web",
          dir.c_str(), "--db", (dir + "/class.sqlite").c_str(), "--data", data.c_str(),
          "--variants", "1-30", nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[4096];
  const std::regex site(R"(Pupils open: http://[\d.]+:(\d+)/\?class=([A-Z0-9]+))"), board(R"(token=([0-9a-f]+))");
  std::smatch a, b;
  while (!(std::regex_search(text, a, site) && std::regex_search(text, b, board))) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) {
      std::fprintf(stderr, "the server did not start:\n%s", text.c_str());
      std::exit(1);
    }
    text.append(buf, size_t(n));
  }
  s.port = std::stoi(a[1]);
  s.code = a[2];
  s.token = b[1];
  return s;
}

// The peak resident memory of a process, from /proc, in KiB.
long PeakKib(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string l; std::getline(in, l);)
    if (l.rfind("VmHWM:", 0) == 0) return std::atol(l.c_str() + 6);
  return -1;
}

struct PupilResult {
  std::vector<double> ms;  // each request's latency
  int acknowledged = 0, hits = 0, failures = 0;
};

// One pupil: joins from its own loopback address, then posts its answers
// across its variant's admissible range, each on a new connection (a real
// pupil's posts are seconds apart, longer than the server keeps a connection).
void Pupil(const Server& s, int n, int answers, PupilResult& r) {
  httplib::Client c("127.0.0.1", s.port);
  c.set_keep_alive(false);
  c.set_read_timeout(60);
  const std::string from = "127.0." + std::to_string(1 + n / 250) + "." + std::to_string(2 + n % 250);
  c.set_socket_options([from](int sock) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &a.sin_addr);
    bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a);
  });
  const auto timed = [&](const char* path, const nlohmann::json& body) {
    const auto t0 = Clock::now();
    auto res = c.Post(path, body.dump(), "application/json");
    r.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!res || res->status != 200) {
      ++r.failures;
      return nlohmann::json();
    }
    return nlohmann::json::parse(res->body);
  };
  const auto me = timed("/api/join", {{"class", s.code}, {"name", "Pupil " + std::to_string(n)}});
  if (me.is_null()) return;
  const int v = me["variant"];
  const divebomb::Problem p = KeyProblem(v);
  const divebomb::AnswerRange range = divebomb::AdmissibleRange(p);
  for (int k = 0; k < answers; ++k) {
    const int ans = range.min + (range.max - range.min) * k / std::max(1, answers - 1);
    const auto a = timed("/api/attempts", {{"class", s.code}, {"secret", me["secret"]}, {"seq", k + 1},
                                           {"variant", v}, {"h_m", p.height}, {"v_ms", p.speed},
                                           {"alpha_deg", p.angle}, {"s_m", ans}, {"outcome", "none"}});
    if (a.is_null()) continue;
    ++r.acknowledged;
    if (a["outcome"] == "hit") ++r.hits;
  }
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: class_server_load CLASS_TOOL DATA_DIR [PUPILS [ANSWERS]]\n");
    return 2;
  }
  const int pupils = argc > 3 ? std::atoi(argv[3]) : 300;
  const int answers = argc > 4 ? std::atoi(argv[4]) : 20;
  char dir[] = "/tmp/class_bench_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const Server s = Start(argv[1], argv[2], dir);
  std::vector<PupilResult> results(static_cast<size_t>(pupils));
  std::vector<std::thread> threads;
  const auto t0 = Clock::now();
  for (int n = 0; n < pupils; ++n) threads.emplace_back(Pupil, std::cref(s), n, answers, std::ref(results[size_t(n)]));
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();

  std::vector<double> all;
  int acknowledged = 0, hits = 0, failures = 0;
  for (const PupilResult& r : results) {
    all.insert(all.end(), r.ms.begin(), r.ms.end());
    acknowledged += r.acknowledged;
    hits += r.hits;
    failures += r.failures;
  }
  httplib::Client c("127.0.0.1", s.port);
  const auto board = c.Get("/api/board", {{"Authorization", "Bearer " + s.token}});
  const auto j = nlohmann::json::parse(board ? board->body : "{}", nullptr, false);
  int stored = 0, stored_hits = 0;
  if (j.is_object())
    for (const auto& p : j["pupils"]) {
      stored += p["attempts"].get<int>();
      if (p["hit"].get<bool>()) ++stored_hits;
    }
  const long peak = PeakKib(s.pid);
  kill(s.pid, SIGTERM);
  waitpid(s.pid, nullptr, 0);
  if (std::system(("rm -rf " + std::string(dir)).c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", dir);

  std::printf("%d pupils x %d answers: %d requests in %.2f s, %.0f requests/s (%.0f answers/s)\n",
              pupils, answers, int(all.size()), seconds, double(all.size()) / seconds,
              double(acknowledged) / seconds);
  std::printf("latency: median %.1f ms, p99 %.1f ms, worst %.1f ms\n", Quantile(all, 0.5),
              Quantile(all, 0.99), Quantile(all, 1.0));
  std::printf("server peak memory (VmHWM): %.1f MiB\n", double(peak) / 1024);
  int pupils_hit = 0;
  for (const PupilResult& r : results) pupils_hit += r.hits > 0;
  std::printf("acknowledged %d, stored %d, refused or failed %d; pupils who hit: %d told, %d on the board\n",
              acknowledged, stored, failures, pupils_hit, stored_hits);
  const bool lost = stored != acknowledged || acknowledged != pupils * answers || stored_hits != pupils_hit;
  if (lost) std::printf("FAIL: attempts were lost or refused\n");
  return lost ? 1 : 0;
}
